#pragma once

// The names kept from the program's first version are explained in README.md, "Inherited names".

#include <stdexcept>
#include <string_view>

namespace velmora {

// Thrown by TApplication::CreateForm for a form class without a stored layout while
// RequireDerivedFormResource is true.
class EResNotFound : public std::runtime_error {
public:
    explicit EResNotFound(std::string_view className);
};

} // namespace velmora
