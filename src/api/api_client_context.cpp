/*
 * Gives every caller the same process-wide context, built on first use.
 */
#include "api/api_client_context.h"

namespace ostrel {

ApiClientContext &apiClientContext() {
    static ApiClientContext context;
    return context;
}

} // namespace ostrel
