#pragma once
// Which look a level index gets: the ground by band of ten, the water and sky by theme.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The level index the save holds (the level the player is on).
int StoredLevelIndex();

// Sets the object's mesh material to materials[index]; nothing for an empty index, and a
// warning naming the owner for an index past the list.
void ApplyLevelMaterial(engine::GameObject* object, const std::vector<std::string>& materials, std::optional<int> index,
                        const char* owner);

// Index into a ground material list; nullopt keeps the course's own look (0-9 or out of range).
inline std::optional<int> GroundMaterialIndex(int level) {
    if (level < 10 || level > 100) return std::nullopt;
    if (level >= 90) return 1;
    if (level >= 80) return 4;
    return level / 10;  // 10-19 -> 1 ... 70-79 -> 7
}

// Index into the water and sky lists; nullopt keeps them (0-9 or out of range).
inline std::optional<int> ThemeIndex(int level) {
    if (level < 10 || level > 100) return std::nullopt;
    switch (level / 10) {
        case 1: case 5: case 9: case 10: return 1;
        case 2: case 7: return 2;
        case 3: case 6: return 3;
        default: return 4;  // 40-49, 80-89
    }
}
