#pragma once
// Where the parts of the tutorial box go for a step: the text inside the box,
// the button row under it, the heads of the two guide arrows and the sizes of
// the opening animation. Pixels of the box.
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <array>
#include <optional>
#include <vector>

namespace pf {

struct TutorialStep;

constexpr int kTutTextInset = 3;
constexpr int kTutButtonPitch = 54;
constexpr int kTutButtonOverlap = 20;  // the buttons overlap the text's bottom edge
constexpr int kTutButtonHeight = 16;
constexpr int kTutButtonWidth = 55, kTutMenuButtonWidth = 65;
constexpr int kTutHeadLength = 15;
constexpr int kTutOpeningFrameMs = 50;
constexpr int kTutLinkBand = 150;  // twips above and below a link's line

// Back, Cancel, Continue, Menu: the order of the button row.
enum class TutButton { Back, Cancel, Continue, Menu };

struct TutBoxLayout {
    // The text's place; none for a Position outside 1..5 (the text stays where it was).
    std::optional<QRectF> text;
    // Left of each button in the row's order, none when the button is hidden.
    std::array<std::optional<int>, 4> buttonLeft;
};

// The button row stands 20 pixels above the text's bottom edge.
TutBoxLayout LayOutTutBox(const TutorialStep& step);

// The two strokes of the head at (x2, y2) of a shaft drawn from (x1, y1).
std::array<QLineF, 2> ArrowHead(double x1, double y1, double x2, double y2);

// The sizes the box takes while it opens, one a 50 ms frame, before it takes
// its own size; always a finite list, whatever the size.
std::vector<QSize> OpeningFrames(int width, int height);

// The link whose band holds the vertical position y (twips) of the text; the
// last matching one of links 0..4. None when no active link holds y.
std::optional<int> LinkAt(const TutorialStep& step, double yTwips);

}  // namespace pf
