/*
 * Builds the exception's message around the class name, copied into a string because a string_view
 * cannot be joined with +.
 */
#include "eresnotfound.h"

#include <string>

namespace velmora {

EResNotFound::EResNotFound(std::string_view className)
    : std::runtime_error("Form resource " + std::string(className)
                         + " not found. For resourceless forms CreateNew constructor must be used."
                           " See the global variable RequireDerivedFormResource.")
{
}

} // namespace velmora
