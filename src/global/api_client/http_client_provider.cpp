#include "global/api_client/http_client_provider.h"

#include "global/helper/toaster.h"

#include <solvanta/build_config.h>

namespace solvanta {

const state::Provider<std::shared_ptr<HttpClient>> httpClientProvider{QStringLiteral("httpClientProvider"),
                                                                      [](const state::Ref &ref) {
                                                                          return std::make_shared<HttpClient>(
                                                                              QString::fromUtf8(BuildConfig::baseUrl),
                                                                              ref.time(), ref.watch(toasterProvider));
                                                                      },
                                                                      false};

} // namespace solvanta
