in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec3 uSky;
uniform vec3 uHorizon;
out vec4 fragColor;

// Value noise on a lattice: cheap enough for a software rasteriser, soft enough for clouds.
float hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
float noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x),
               mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x), f.y);
}

// Cloud cover, 0 (clear) to 1 (overcast): fair-weather clouds over every level.
const float kCover = 0.45;

void main() {
    vec4 p = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(p.xyz / p.w - uCameraPos);
    float t = clamp(dir.y, 0.0, 1.0);
    vec3 col = mix(uHorizon, uSky, sqrt(t));
    if (dir.y > 0.0) {
        // A flat cloud layer overhead, seen in perspective; thinned towards the horizon so the
        // far layer does not turn to noise.
        vec2 uv = dir.xz / (dir.y + 0.12) * 2.6;
        float n = noise(uv) * 0.65 + noise(uv * 2.3 + 17.0) * 0.35;
        float edge = 0.75 - kCover * 0.5;
        float c = smoothstep(edge, edge + 0.18, n) * smoothstep(0.0, 0.25, dir.y);
        vec3 cloud = mix(vec3(1.0), uHorizon, 0.25) * (0.88 + 0.12 * n);
        col = mix(col, cloud, c * 0.9);
    }
    fragColor = vec4(col, 1.0);
}
