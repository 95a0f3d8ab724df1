#include "qiro/drawing/ClipGuard.h"

namespace qiro::drawing {

ClipGuard::ClipGuard(HDC dc, const RECT& rect) : dc_(dc), previous_(CreateRectRgn(0, 0, 0, 0))
{
    // GetClipRgn copies the context's own region into ours and answers 1; 0 means it has none.
    hadRegion_ = previous_ && GetClipRgn(dc_, previous_.get()) == 1;
    IntersectClipRect(dc_, rect.left, rect.top, rect.right, rect.bottom);
}

ClipGuard::~ClipGuard() { SelectClipRgn(dc_, hadRegion_ ? previous_.get() : nullptr); }

} // namespace qiro::drawing
