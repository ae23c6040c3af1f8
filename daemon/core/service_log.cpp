/*
 * Defines the two logging categories that the header declares.
 */
#include "core/service_log.h"

Q_LOGGING_CATEGORY(lcService, "ostrel.service")
Q_LOGGING_CATEGORY(lcEngine, "ostrel.engine")
