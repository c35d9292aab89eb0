#pragma once
// TEMPORARY stand-in with the audio layer's declared interface, so the level code builds until
// branch `render` is merged (its AudioClip.h replaces this file).

#include <memory>
#include <string>

#include "platform/core/Reflection.h"

namespace pf {

struct AudioClip {
    std::string name;
    float length = 0;
};

template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static constexpr const char* kExpected = "a sound clip name or null";
    static void read(std::shared_ptr<AudioClip>& v, const Json& j, RefResolver&) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) throw FieldError(kExpected);
        v = std::make_shared<AudioClip>();
        v->name = j.get<std::string>();
    }
    static Json write(const std::shared_ptr<AudioClip>& v, const RefResolver&) {
        return v ? Json(v->name) : Json(nullptr);
    }
};

}  // namespace pf
