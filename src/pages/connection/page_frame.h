#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <vector>

#include "app/preferences.h"
#include "pages/connection/status_page_model.h"

// What the status and summary pages share: the margin, the logo and the division of the page into
// group slotCount below it.

namespace zpk::connection {

// 10 pixels, or 20 on a screen above 96 dots per inch.
int PageMargin(const QWidget& page);

// The logo, in its narrow form when the usable screen is below 460 pixels wide.
QPixmap LogoPixmap(const QWidget& page);

// An icon of the page's resources (":/connection/icons/NAME.svg") rendered square.
QPixmap IconPixmap(const QString& name, int size);

// The pure red, yellow or green of a signal bar.
QColor BarColourOf(BarColour colour);

// Centres the logo at the top of the page; its height.
int PlaceLogo(QLabel& logo, int pageWidth);

// The rectangles of `slotCount` equal slotCount below the logo, inset by half the margin.
std::vector<QRect> SlotRects(const QRect& page, int logoHeight, int margin, int slotCount);

}  // namespace zpk::connection
