// A colour as the designs give it, free of any toolkit: red, green and blue, from 0 to 255.
#pragma once

namespace game {

struct Colour {
    int red;
    int green;
    int blue;
};

} // namespace game
