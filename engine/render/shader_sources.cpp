#include "engine/render/shader_sources.h"

namespace engine::render::shaders {

const char* const kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;

uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec3 uToLight;      // unit vector towards the sun
uniform vec3 uLightColor;   // colour * intensity
uniform vec3 uAmbient;
uniform float uUnlit;
uniform float uWorldUv;
uniform float uTexScale;

out vec3 vWorld;
out vec2 vUv;
out vec3 vLight;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 an = abs(n);
    // World UVs: project onto the plane the face most nearly lies in.
    vec2 planar = (an.y >= an.x && an.y >= an.z) ? world.xz : ((an.x >= an.z) ? world.zy : world.xy);
    vUv = mix(aUv, planar, uWorldUv) * uTexScale;
    vWorld = world.xyz;
    // Wrapped diffuse and a sky-to-ground ambient keep shaded faces soft, never black.
    float diffuse = max(dot(n, uToLight) * 0.85 + 0.15, 0.0);
    float hemisphere = 0.8 + 0.2 * n.y;
    vLight = mix(uAmbient * hemisphere + uLightColor * diffuse, vec3(1.0), uUnlit);
    gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec2 vUv;
in vec3 vLight;

uniform sampler2D uPattern;
uniform vec4 uColor;
uniform vec4 uSecondary;
uniform vec3 uEmissive;
uniform vec4 uTint;
uniform vec4 uBlobs[4];   // xyz centre, w radius
uniform int uBlobCount;
uniform float uReceiveBlob;
uniform float uTime;

out vec4 fragColor;

void main() {
    vec2 t = texture(uPattern, vUv).rg;
    float alpha = uColor.a;
#ifdef WATER
    vec2 drift = vec2(0.031, 0.019) * uTime;
    float a = texture(uPattern, vUv + drift).r;
    float b = texture(uPattern, vUv * 1.37 + vec2(0.43, 0.17) - drift * 1.3).r;
    t.r = max(a, b);
    alpha = mix(alpha, 1.0, t.r * 0.6);
#endif
    vec3 albedo = mix(uColor.rgb, uSecondary.rgb, t.r) * (0.8 + 0.4 * t.g);
    float shade = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (i >= uBlobCount) break;
        vec3 d = vWorld - uBlobs[i].xyz;
        float r = uBlobs[i].w;
        float height = -d.y;  // caster centre above this point
        float spread = r * (1.0 + 0.35 * max(height - r, 0.0));
        float fall = 1.0 - smoothstep(0.25 * spread, 1.15 * spread, length(d.xz));
        float fade = clamp(1.0 - (height - r) / (10.0 * r), 0.0, 1.0) * step(0.0, height + 0.2 * r);
        shade -= 0.42 * fall * fade * uReceiveBlob;
    }
    vec3 colour = albedo * vLight * max(shade, 0.4) + uEmissive;
    fragColor = vec4(colour, alpha) * uTint;
}
)";

// A screen-filling triangle behind everything; the gradient runs down the screen, so the
// course reads as a toy table held up against the sky.
const char* const kSkyVertex = R"(#version 300 es
out float vHeight;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vHeight = p.y * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in float vHeight;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    float t = smoothstep(0.0, 1.0, vHeight);
    fragColor = vec4(mix(uHorizon, uTop, t * t * (1.6 - 0.6 * t)), 1.0);
}
)";

const char* const kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uLogicalSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    vec2 ndc = aPosition / uLogicalSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

const char* const kSpriteFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace engine::render::shaders
