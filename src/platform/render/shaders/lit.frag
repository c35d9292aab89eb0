in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
in vec3 vLight;
in float vBand;
uniform sampler2D uTex;
uniform highp sampler2DShadow uShadow;
uniform int uKind;
uniform int uReceive;
uniform int uShadowOn;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform vec3 uCameraPos;
uniform vec3 uFog;  // start, end, on
uniform vec3 uFogColor;
out vec4 fragColor;

// One tap: the map's linear filter compares the 2x2 texels around the point and blends the four
// answers, which softens the shadow's edge as four separate taps did, for a quarter of the work.
float sunVisible() {
    if (uShadowOn == 0 || uReceive == 0) return 1.0;
    vec3 p = vLight * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    return texture(uShadow, vec3(p.xy, p.z - 0.0015));
}

void main() {
#ifdef UNTEXTURED
    // A material without a picture: its colour alone (the white picture it stands for changes
    // nothing), without a texture sample for every pixel.
    vec4 base = vColor;
#else
    vec4 base = texture(uTex, vUv) * vColor;
#endif
    if (uKind == 5) {
        // Barrier paint: bands half a metre wide of the colour and a contrasting one (white
        // beside a dark colour, near-black beside a light one), their edges smoothed over a pixel.
        float t = abs(fract(vBand) - 0.5) * 2.0;
        float w = fwidth(vBand) * 2.0;
        vec3 other = dot(base.rgb, vec3(0.3, 0.59, 0.11)) > 0.5 ? vec3(0.08) : vec3(0.95);
        base.rgb = mix(base.rgb, other, smoothstep(0.5 - w, 0.5 + w, t));
    }
    vec3 rgb = base.rgb;
    if (uKind == 0 || uKind == 2 || uKind == 5) {
        vec3 n = normalize(vNormal);
        float direct = max(dot(n, -uLightDir), 0.0);
        float visible = direct > 0.0 ? sunVisible() : 1.0;
        direct *= 1.0 - uShadowStrength * (1.0 - visible);
        rgb *= uAmbient + uLightColor * direct;
    }
    if (uFog.z > 0.5) {
        float d = length(vWorld - uCameraPos);
        float f = clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        rgb = mix(rgb, uKind == 3 ? vec3(0.0) : uFogColor, f);
    }
    if (uKind == 3) fragColor = vec4(rgb * base.a, 1.0);
    else fragColor = vec4(rgb, uKind == 2 ? base.a : 1.0);
}
