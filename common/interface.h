// What the interfaces between the program's parts share: each is used through references, and
// copying one would slice its implementation off.
#pragma once

namespace common {

class Interface {
public:
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    Interface(Interface&&) = delete;
    Interface& operator=(Interface&&) = delete;
    virtual ~Interface() = default;

protected:
    Interface() = default;
};

} // namespace common
