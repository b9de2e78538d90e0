#pragma once
// Puts one text of the platform's table on its object's label when it starts; the text is not set
// again later, so a label started before the configuration arrived keeps what it had then.
#include <string>

#include "platform/engine/Component.h"

namespace kit {

class PlinquoLocalizationText : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "PlinquoLocalizationText";
    enum class TextTransformation { AsIs = 0, ToLower = 1, ToUpper = 2 };

    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;
};

}  // namespace kit
