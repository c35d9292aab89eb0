layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aUvST;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
// The colour is the instance's, the same at every vertex: not interpolated.
flat out vec4 vColor;
// Where the sun's orthographic shadow map sees the point (its w is always 1).
out vec3 vLight;
// Barrier paint ("striped"): metres along the object's longer horizontal side plus its height,
// so the bands slant across a fence or wall of any length or turn.
out float vBand;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPos, 1.0);
    mat3 m = mat3(model);
    // Inverse transpose of rotation * scale without a matrix inverse.
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(s2, vec3(1e-8)));
    vec3 size = sqrt(s2), local = aPos * size;
    vBand = (size.x > size.z ? local.x : local.z) + local.y;
    vWorld = world.xyz;
    vUv = aUv * aUvST.zw + aUvST.xy;
    vColor = aColor;
    vLight = (uLightViewProj * world).xyz;
    gl_Position = uViewProj * world;
}
