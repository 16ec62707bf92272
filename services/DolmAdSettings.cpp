// The store-page link (see DolmAdSettings.h).
#include "services/DolmAdSettings.h"

#include "platform/core/Log.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "services/Guarded.h"

namespace twelve {

// Registers OpenUrl under its name so that it can be called as an operation. Start builds the
// link, and until it has run an empty `url` makes OpenUrl log a warning and return.
void DolmAdSettings::DeclareOperations(OperationTable& ops) { ops.Add("OpenUrl", &DolmAdSettings::OpenUrl); }

void DolmAdSettings::Start() {
  url = ServiceSettings::Get().storeHost + "/store/apps/details?id=" + AndroidAppID;
}

void DolmAdSettings::OpenUrl() {
  if (url.empty()) {
    Log::Warning("Unable to open URL, invalid OS");
    return;
  }
  Guarded("Open URL", [&] { Sdk::Urls().Open(url); });
}

}  // namespace twelve
