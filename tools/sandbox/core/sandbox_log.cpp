/*
 * Defines the lcSandbox logging category with the name "ostrel.sandbox".
 */
#include "core/sandbox_log.h"

Q_LOGGING_CATEGORY(lcSandbox, "ostrel.sandbox")
