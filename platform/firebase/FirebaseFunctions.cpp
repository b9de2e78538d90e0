#include "platform/firebase/FirebaseFunctions.h"

namespace firebase {

void HttpsCallableReference::CallAsync(Data data) const {
    FirebaseSdk& sdk = FirebaseSdk::Current();
    const std::string failure = sdk.GetSettings().callableFailure;
    if (!failure.empty()) throw FunctionsException(failure);
    sdk.RecordCall({name_, std::move(data)});
}

FirebaseFunctions& FirebaseFunctions::DefaultInstance() {
    static FirebaseFunctions functions;  // stateless
    return functions;
}

}  // namespace firebase
