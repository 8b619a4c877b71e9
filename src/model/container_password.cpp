#include "model/container_password.h"

#include "core/call_trace.h"

#include <array>
#include <string_view>

#ifndef PUCKFORGE_CONTAINER_PASSWORD
#error "PUCKFORGE_CONTAINER_PASSWORD must be set by the build"
#endif

namespace pf {

namespace {

// The password is kept as fourteen pieces of one or two characters, cut at
// compile time from the build setting, and joined only when it is needed.
constexpr std::array<int, 14> kPieceLengths = {2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1};

struct Piece {
    char text[2];
    int length;
};

consteval std::array<Piece, 14> CutPassword() {
    constexpr std::string_view source = PUCKFORGE_CONTAINER_PASSWORD;
    static_assert(source.size() == 19, "the container password has 19 characters");
    std::array<Piece, 14> pieces{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i].length = kPieceLengths[i];
        for (int c = 0; c < kPieceLengths[i]; ++c) pieces[i].text[c] = source[at++];
    }
    return pieces;
}

constinit const std::array<Piece, 14> kPieces = CutPassword();

}  // namespace

void GZP(QString& password) {
    ProcTrace trace("GZP");
    password.clear();
    for (const Piece& piece : kPieces) password += QLatin1StringView(piece.text, piece.length);
}

}  // namespace pf
