#pragma once

#include <string>

class LWFNodeEx;

// How the login-bonus pieces put their movies on screen: centred in the visible area, scaled
// from the movie's stage to the design width (the movies drawn at the content scale come out
// at 1 / the content scale factor), the root movie inactive until the piece plays it.
class LoginBonusMovies {
public:
    // Null when the movie does not load (the reason is logged).
    static LWFNodeEx* createCentred(const std::string& path);
};
