#pragma once
// Stand-in for the redraw of a drill sequence (DisplayRinkThings) until the
// playing surface and the renderers link beside the drill store: a plain full
// rink with its lines, then the slot's lines as polylines and its objects as
// circles, crosses and triangles with their letters.
#include <QImage>
#include <cstdint>

namespace pf::render_standin {

QImage DrawRinkPicture(int16_t slot, int width, int height, float rinkScale);

}  // namespace pf::render_standin
