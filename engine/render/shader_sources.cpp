#include "engine/render/shader_sources.h"

namespace engine::render::shaders {

// The software rasterizer pays for every instruction of every pixel, so whatever can be is
// worked out per vertex: the light always, and the whole colour of untextured surfaces.
// Variants by define: TEXTURED samples the material's pattern, CHECKER works the carpet squares
// out instead (cheaper than a texture fetch, and it covers most of a course), WATER looks its
// ripples up in a volume whose third axis is time, BLOBS n (1..4) darkens the ground under that many blob-shadow casters, and
// OVER_SKY mixes the backdrop into a see-through surface with nothing else behind it (drawn
// opaque: no blending, no sky shaded underneath). Objects get the cheapest variant that draws
// them right.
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
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform vec4 uTint;

#ifdef BLOBS
out vec3 vWorld;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
out vec4 vColor;  // textured: the light; otherwise the finished colour
// An item under blob shadows may be drawn a second time with them, over its first draw.
invariant gl_Position;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    // Wrapped diffuse and a sky-to-ground ambient keep shaded faces soft, never black.
    float diffuse = max(dot(n, uToLight) * 0.85 + 0.15, 0.0);
    float hemisphere = 0.8 + 0.2 * n.y;
    vec3 light = mix(uAmbient * hemisphere + uLightColor * diffuse, vec3(1.0), uUnlit);
#ifdef TEXTURED
    vec3 an = abs(n);
    // World UVs: project onto the plane the face most nearly lies in.
    vec2 planar = (an.y >= an.x && an.y >= an.z) ? world.xz : ((an.x >= an.z) ? world.zy : world.xy);
    vUv = mix(aUv, planar, uWorldUv) * uTexScale;
    vColor = vec4(light, 1.0);
#else
    vColor = vec4(light * uColor.rgb + uEmissive, uColor.a) * uTint;
#endif
#ifdef BLOBS
    vWorld = world.xyz;
#endif
    gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(#version 300 es
precision highp float;
#ifdef BLOBS
in vec3 vWorld;
uniform vec4 uBlobs[BLOBS];   // xyz centre, w radius
#endif
#ifdef TEXTURED
in vec2 vUv;
#ifdef WATER
uniform highp sampler3D uPattern;  // x, y: the ripples; z: time
#else
uniform sampler2D uPattern;
#endif
uniform vec4 uColor;
uniform vec4 uSecondary;
uniform vec3 uEmissive;
uniform vec4 uTint;
uniform float uTime;
uniform vec2 uPatternMean;  // the pattern's average texel (red, green)
#endif
in vec4 vColor;
#ifdef OVER_SKY
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec2 uSkyRows;  // first row and height of the view, in window pixels
#endif

out vec4 fragColor;

void main() {
#ifdef TEXTURED
    float alpha = uColor.a;
#if defined(CHECKER)
    vec2 square = floor(vUv * 2.0);
    float check = fract((square.x + square.y) * 0.5) * 2.0;
    // Squares smaller than a few pixels (far off) would shimmer and beat as the camera moves:
    // they fade to the mean of their two colours.
    vec2 squaresPerPixel = fwidth(vUv) * 2.0;
    check = mix(check, 0.5, smoothstep(0.2, 0.5, max(squaresPerPixel.x, squaresPerPixel.y)));
    vec2 t = vec2(check, 0.5);
#elif defined(WATER)
    // The ripples change shape through the volume's time axis while drifting slowly.
    float ripple = texture(uPattern, vec3(vUv + vec2(0.031, 0.019) * uTime, uTime * 0.1)).r;
    // Where a pixel spans more than about a texel (far off, seen flat), one unfiltered texel
    // would flicker as the ripples drift: fade to their average there, so distant water is calm.
    // (Level water's rows past CALM_SPAN are drawn plain in the average colour instead.)
    vec2 span = fwidth(vUv) * WATER_TEXELS;
    ripple = mix(ripple, RIPPLE_MEAN, smoothstep(0.6, CALM_SPAN, max(span.x, span.y)));
    vec2 t = vec2(ripple, 0.5);
    alpha = mix(alpha, 1.0, t.r * 0.6);
#else
    // Without mipmaps a far pattern would sparkle: where a pixel spans more than about a texel
    // it fades to the pattern's average.
    vec2 t = texture(uPattern, vUv).rg;
    vec2 span = fwidth(vUv) * PATTERN_TEXELS;
    t = mix(t, uPatternMean, smoothstep(1.0, 3.0, max(span.x, span.y)));
#endif
    vec3 albedo = mix(uColor.rgb, uSecondary.rgb, t.r) * (0.8 + 0.4 * t.g);
    vec4 colour = vec4(albedo * vColor.rgb + uEmissive, alpha) * uTint;
#else
    vec4 colour = vColor;
#endif
#ifdef BLOBS
    float shade = 1.0;
    for (int i = 0; i < BLOBS; ++i) {
        vec3 d = vWorld - uBlobs[i].xyz;
        float r = uBlobs[i].w;
        float height = -d.y;  // caster centre above this point
        // Wider and paler the higher the caster floats over this point.
        float lift = max(height - r, 0.0);
        float spread = r + 0.35 * lift;
        float fall = 1.0 - smoothstep(0.6 * spread, 1.6 * spread, length(d.xz));
        float fade = clamp(1.0 - lift / (10.0 * r), 0.0, 1.0) * step(-0.2 * r, height);
        shade -= 0.45 * fall * fade;
    }
    colour.rgb *= max(shade, 0.4);
#endif
#ifdef OVER_SKY
    // The same curve as the sky pass, so it matches the blend it replaces.
    float fromTop = 1.0 - (gl_FragCoord.y - uSkyRows.x) / uSkyRows.y;
    vec3 sky = mix(uSkyTop, uSkyHorizon, smoothstep(0.02, 0.42, fromTop));
    // Clamped first, as the framebuffer clamps what a blend would have mixed.
    colour = clamp(colour, 0.0, 1.0);
    colour = vec4(mix(sky, colour.rgb, colour.a), 1.0);
#endif
    fragColor = colour;
}
)";

// A screen-filling triangle behind everything, in screen space: the game camera never turns,
// and a course seen from above covers most of the screen, so the gradient from the top colour
// to the horizon colour runs over the upper part where the backdrop shows. The course reads
// as a toy table held up against the sky.
const char* const kSkyVertex = R"(#version 300 es
// A strip of bands down the screen; the curve is evaluated per band edge, so the pixels
// only interpolate (the software rasterizer pays per pixel, not per vertex).
// Band edges every 0.025 of the height down to 0.42, where the curve flattens out; the
// straight pieces then stay within a level of the curve see-through backdrops compute.
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec3 vColor;
void main() {
    int row = gl_VertexID / 2;
    float fromTop = row < 17 ? 0.02 + 0.025 * float(row - 1) : 1.0;
    if (row == 0) fromTop = 0.0;
    vColor = mix(uTop, uHorizon, smoothstep(0.02, 0.42, fromTop));
    gl_Position = vec4(float(gl_VertexID % 2) * 2.0 - 1.0, 1.0 - 2.0 * fromTop, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor, 1.0);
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

const char* const kFlatFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// The edge filter, drawn as one-pixel lines along the scene's edges. Each pixel the line
// crosses is partly covered by the surface on the other side, by how far the line passes from
// the pixel's centre (across the line's minor axis); one filtered lookup, shifted that far
// towards the line, blends the pixel with its neighbour over there by exactly that share.
const char* const kEdgeSmoothVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aOther;  // the line's other end
uniform mat4 uViewProj;
uniform vec2 uOrigin;  // the view's corner in the window, pixels
uniform vec2 uSize;    // the view's size, pixels
flat out vec4 vLine;   // a point on the line and its slope, in window pixels; w: 1 when mostly horizontal
vec2 toWindow(vec4 clip) {
    return (clip.xy / clip.w * 0.5 + 0.5) * uSize + uOrigin;
}
void main() {
    vec4 here = uViewProj * vec4(aPosition, 1.0);
    vec2 a = toWindow(here);
    vec2 b = toWindow(uViewProj * vec4(aOther, 1.0));
    vec2 d = b - a;
    bool horizontal = abs(d.x) >= abs(d.y);
    float slope = horizontal ? d.y / max(abs(d.x), 1e-4) * sign(d.x) : d.x / max(abs(d.y), 1e-4) * sign(d.y);
    vLine = vec4(a, slope, horizontal ? 1.0 : 0.0);
    gl_Position = here;
}
)";

const char* const kEdgeSmoothFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uScene;
uniform vec2 uOrigin;
uniform vec2 uSize;
flat in vec4 vLine;
out vec4 fragColor;
void main() {
    vec2 p = gl_FragCoord.xy;
    vec2 offset;
    if (vLine.w > 0.5) {
        float diff = vLine.y + (p.x - vLine.x) * vLine.z - p.y;
        offset = vec2(0.0, sign(diff) * max(0.5 - abs(diff), 0.0));
    } else {
        float diff = vLine.x + (p.y - vLine.y) * vLine.z - p.x;
        offset = vec2(sign(diff) * max(0.5 - abs(diff), 0.0), 0.0);
    }
    fragColor = vec4(texture(uScene, (p + offset - uOrigin) / uSize).rgb, 1.0);
}
)";

// The off-screen picture stretched over the view with filtering: a rectangle of two triangles
// (a strip of four corners) covering the viewport, which the software rasterizer fills a little
// faster than one screen-filling triangle; its own scaled copy costs about four times this.
const char* const kStretchVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kStretchFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uScene;
in vec2 vUv;
out vec4 fragColor;
void main() {
    fragColor = texture(uScene, vUv);
}
)";

// Particles: sprites built on the CPU facing the camera; round ones fade out towards their rim.
const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 300 es
precision mediump float;
uniform float uRound;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float rim = 1.0 - smoothstep(0.55, 1.0, length(vCorner));
    fragColor = vec4(vColor.rgb, vColor.a * mix(1.0, rim, uRound));
}
)";

}  // namespace engine::render::shaders
