/*
 * Repaints its own object from the stored level's band, at Start and again whenever MatHandle is
 * raised while it is enabled.
 */
#include "game/golf/props/change_materail.h"

#include "game/golf/props/ground_material.h"
#include "game/golf/props/level_bands.h"

void ChangeMaterail::OnEnable() { GroundMaterial::MatHandle.add(this, &ChangeMaterail::MaterialChange); }
void ChangeMaterail::OnDisable() { GroundMaterial::MatHandle.remove(this, &ChangeMaterail::MaterialChange); }
// Covers a ground that raised its event before this object subscribed.
void ChangeMaterail::Start() { MaterialChange(0); }

void ChangeMaterail::MaterialChange(int) {
    ApplyLevelMaterial(&gameObject(), Materials, GroundMaterialIndex(StoredLevelIndex()), "ChangeMaterail");
}
