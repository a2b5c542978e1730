/*
 * Draws the button pictures and the window icon with QPainter. Both button functions start from
 * the same raised face, pick a drawing by tool or command number, and paint its shapes from back
 * to front, so a later shape covers an earlier one. A number without a case leaves the bare face.
 * The icon takes another path: its rows of characters are turned into colours one cell at a time
 * and then enlarged. Nothing is cached, so each call paints its picture anew.
 */
#include "app/ArtWork.h"

#include <QPainter>
#include <QPainterPath>

#include "app/Commands.h"
#include "tools/ToolChoice.h"

namespace dotora {

namespace {
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kAccent(0, 128, 128);
const QColor kWarm(230, 120, 40);

// Fills a square with the face colour and draws a one-pixel bevel round it. The dark lines come
// last and so own the two shared corners: at size 32, (31, 0) and (0, 31) end up grey, not white.
QPixmap Blank(int size, const QColor& face) {
  QPixmap pm(size, size);
  pm.fill(face);
  QPainter p(&pm);
  p.setPen(QColor(255, 255, 255));
  p.drawLine(0, 0, size - 1, 0);
  p.drawLine(0, 0, 0, size - 1);
  p.setPen(QColor(128, 128, 128));
  p.drawLine(size - 1, 0, size - 1, size - 1);
  p.drawLine(0, size - 1, size - 1, size - 1);
  return pm;
}

// The top right corner is cut off 6 units along each side. For QRectF(13, 8, 22, 30) the right
// edge is 35, so the cut runs from (29, 8) to (35, 14). The outline uses the caller's pen, and the
// painter's brush is left set to paper.
void Page(QPainter& p, QRectF r) {
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - 6, r.top());
  path.lineTo(r.right(), r.top() + 6);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setBrush(kPaper);
  p.drawPath(path);
}

// The head is built with its tip at the origin and its body towards negative x, so 0 degrees
// points right. Since y grows downwards, angles turn clockwise: 135 points down and to the left.
// Size 7 puts the back corners at (-7, -4.2) and (-7, 4.2). The save and restore pair keeps the
// shift, the turn and the brush from reaching the caller's next shapes.
void Arrow(QPainter& p, QPointF tip, double angleDeg, double size) {
  p.save();
  p.translate(tip);
  p.rotate(angleDeg);
  QPolygonF head{{0, 0}, {-size, -size * 0.6}, {-size, size * 0.6}};
  p.setBrush(p.pen().color());
  p.drawPolygon(head);
  p.restore();
}
}  // namespace

QPixmap ToolButtonPicture(int tool) {
  QPixmap pm = Blank(32, QColor(236, 236, 236));
  QPainter p(&pm);
  // The marquee and the two rectangles have only upright and level edges, which smoothing could
  // blur; the slanted and curved pictures need it.
  p.setRenderHint(QPainter::Antialiasing, tool != kMarquee && tool != kRectangle && tool != kFilledRectangle);
  p.setPen(QPen(kInk, 1.5));
  switch (tool) {
    case kPencil: {
      p.save();
      // The pencil is drawn upright about (0, 0), then turned 45 degrees round the button's
      // centre. Its point (0, 11) lands near (8.2, 23.8), at the lower left.
      p.translate(16, 16);
      p.rotate(45);
      p.setBrush(QColor(250, 200, 60));
      p.drawRect(QRectF(-3, -11, 6, 16));
      p.setBrush(QColor(240, 210, 170));
      p.drawPolygon(QPolygonF{{-3, 5}, {3, 5}, {0, 11}});
      // The eraser is painted after the body because they overlap between y = -11 and y = -10.
      p.setBrush(QColor(230, 120, 140));
      p.drawRect(QRectF(-3, -13, 6, 3));
      p.restore();
      break;
    }
    case kMarquee:
      p.setPen(QPen(kInk, 1, Qt::DashLine));
      p.drawRect(6, 7, 19, 17);
      break;
    case kLine:
      p.setPen(QPen(kInk, 2));
      p.drawLine(QPointF(6, 25), QPointF(25, 6));
      break;
    case kFloodFill: {
      p.setBrush(QColor(200, 200, 200));
      p.drawPolygon(QPolygonF{{8, 12}, {17, 5}, {25, 14}, {16, 22}});
      // The paint drop has no outline, so the pen used for the bucket is switched off first.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 255));
      QPainterPath drop;
      // Two curves run down one side and up the other, and the second ends at the starting point
      // (24, 17), which closes the drop.
      drop.moveTo(24, 17);
      drop.cubicTo(20, 23, 22, 27, 24.5, 27);
      drop.cubicTo(27, 27, 29, 23, 24, 17);
      p.drawPath(drop);
      break;
    }
    case kRectangle:
      p.setPen(QPen(kInk, 2));
      p.drawRect(7, 9, 18, 14);
      break;
    case kFilledRectangle:
      p.setPen(QPen(kInk, 2));
      p.setBrush(kAccent);
      p.drawRect(7, 9, 18, 14);
      break;
    case kEllipse:
      p.setPen(QPen(kInk, 2));
      p.drawEllipse(QRectF(6, 8, 20, 16));
      break;
    case kFilledEllipse:
      p.setPen(QPen(kInk, 2));
      p.setBrush(kAccent);
      p.drawEllipse(QRectF(6, 8, 20, 16));
      break;
    default:
      break;
  }
  return pm;
}

QPixmap ToolbarButtonPicture(int command) {
  QPixmap pm = Blank(48, QColor(240, 240, 232));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 1.6));
  switch (command) {
    case kCmdNew:
      Page(p, QRectF(13, 8, 22, 30));
      p.setPen(QPen(kWarm, 2.5));
      p.drawLine(QPointF(32, 30), QPointF(40, 30));
      p.drawLine(QPointF(36, 26), QPointF(36, 34));
      break;
    case kCmdOpen:
      p.setBrush(QColor(250, 210, 90));
      p.drawRect(QRectF(7, 14, 30, 22));
      p.setBrush(QColor(255, 230, 140));
      // The front flap shares the lower left corner (7, 36) with the back, whose bottom edge is 14
      // + 22 = 36.
      p.drawPolygon(QPolygonF{{11, 20}, {41, 20}, {36, 36}, {7, 36}});
      break;
    case kCmdSave:
      p.setBrush(QColor(70, 100, 170));
      p.drawRect(QRectF(9, 8, 30, 30));
      p.setBrush(kPaper);
      p.drawRect(QRectF(14, 8, 20, 12));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(15, 27, 18, 11));
      break;
    case kCmdUndo: {
      p.setPen(QPen(kAccent, 3));
      QPainterPath arc;
      arc.moveTo(36, 34);
      arc.cubicTo(40, 18, 24, 10, 14, 20);
      // drawPath also fills with the current brush. No brush has been set yet in this case, so
      // only the stroke appears; setting one earlier would fill the bend.
      p.drawPath(arc);
      // The curve ends at (14, 20) and the tip lies 3 further left and 3 further down, the
      // direction that 135 degrees gives.
      Arrow(p, QPointF(11, 23), 135, 7);
      break;
    }
    case kCmdCut:
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(11, 28, 9, 9));
      p.drawEllipse(QRectF(28, 28, 9, 9));
      p.setPen(QPen(kInk, 2));
      p.drawLine(QPointF(18, 29), QPointF(31, 9));
      p.drawLine(QPointF(30, 29), QPointF(17, 9));
      break;
    case kCmdCopy:
      Page(p, QRectF(9, 7, 18, 24));
      Page(p, QRectF(20, 16, 18, 24));
      break;
    case kCmdPaste:
      p.setBrush(QColor(190, 140, 80));
      p.drawRect(QRectF(9, 10, 24, 30));
      p.setBrush(QColor(160, 160, 160));
      p.drawRect(QRectF(15, 6, 12, 7));
      Page(p, QRectF(22, 20, 17, 21));
      break;
    case kCmdRotate: {
      p.setPen(QPen(kAccent, 3));
      // Qt counts arc angles in sixteenths of a degree, hence the factor 16. The negative span
      // runs clockwise, from 100 degrees round to -180, the leftmost point.
      p.drawArc(QRectF(11, 11, 26, 26), 100 * 16, -280 * 16);
      // The pen goes from 3 to 1 so that the outline does not thicken the small head.
      p.setPen(QPen(kAccent, 1));
      Arrow(p, QPointF(23, 11), 0, 7);
      break;
    }
    case kCmdMirrorLeftRight:
      p.setPen(QPen(kInk, 1, Qt::DashLine));
      p.drawLine(QPointF(24, 7), QPointF(24, 41));
      p.setPen(QPen(kInk, 1.4));
      p.setBrush(kAccent);
      // The two triangles mirror each other about x = 24: 20 pairs with 28 and 7 with 41, each
      // pair adding up to 48. Move a point on one side and its partner must move too.
      p.drawPolygon(QPolygonF{{20, 12}, {20, 36}, {7, 36}});
      p.setBrush(kPaper);
      p.drawPolygon(QPolygonF{{28, 12}, {28, 36}, {41, 36}});
      break;
    case kCmdMirrorTopBottom:
      p.setPen(QPen(kInk, 1, Qt::DashLine));
      p.drawLine(QPointF(7, 24), QPointF(41, 24));
      p.setPen(QPen(kInk, 1.4));
      p.setBrush(kAccent);
      p.drawPolygon(QPolygonF{{12, 20}, {36, 20}, {36, 7}});
      p.setBrush(kPaper);
      p.drawPolygon(QPolygonF{{12, 28}, {36, 28}, {36, 41}});
      break;
    case kCmdHomePage:
      p.setBrush(QColor(230, 90, 70));
      p.drawPolygon(QPolygonF{{24, 7}, {42, 23}, {6, 23}});
      p.setBrush(kPaper);
      p.drawRect(QRectF(11, 23, 26, 17));
      p.setBrush(QColor(120, 80, 40));
      p.drawRect(QRectF(21, 29, 7, 11));
      break;
    case kCmdManual:
      p.setBrush(QColor(60, 140, 90));
      p.drawRect(QRectF(11, 7, 26, 34));
      p.setBrush(kPaper);
      p.drawRect(QRectF(15, 11, 18, 9));
      p.setPen(QPen(kPaper, 2));
      p.drawLine(QPointF(15, 37), QPointF(37, 37));
      break;
    default:
      break;
  }
  return pm;
}

// Each row must keep its 32 characters, because WindowIconPicture reads columns 0 to 31 without
// checking the length. The table is static, so the returned reference stays valid after the call.
const std::array<const char*, 32>& AppIconRows() {
  // A pencil over a small grid, in the palette's colours.
  static const std::array<const char*, 32> rows = {
      "................................", "................................",
      "........................kk......", ".......................kyyk.....",
      "......................kyyyyk....", ".....................kyyyyk.....",
      "....................kyyyyk......", "...................kyyyyk.......",
      "..................kyyyyk........", ".................kyyyyk.........",
      "................kyyyyk..........", "...............kyyyyk...........",
      "..............kyyyyk............", ".............kyyyyk.............",
      "............kyyyyk..............", "...........kyyyyk...............",
      "..........kwyyyk................", ".........kwwwyk.................",
      "........kwwwwk..................", "........kwwwk...................",
      ".......kkwwk....................", ".......kkkk.....................",
      "......kkk.......................", "................................",
      "...rrrbbbggg....................", "...rrrbbbggg....................",
      "...rrrbbbggg....................", "...cccmmmyyy....................",
      "...cccmmmyyy....................", "...cccmmmyyy....................",
      "................................", "................................"};
  return rows;
}

// Red sits in the lowest byte, then green, then blue: 'r' is 0x000000FF and 'y', red plus green,
// is 0x0000FFFF. Any letter without a case, like '.', gives the key colour.
ColourWord AppIconColour(char c) {
  switch (c) {
    case 'k': return 0x00000000;
    case 'y': return 0x0000FFFF;
    case 'w': return 0x00FFFFFF;
    case 'r': return 0x000000FF;
    case 'b': return 0x00FF0000;
    case 'g': return 0x0000FF00;
    case 'c': return 0x00FFFF00;
    case 'm': return 0x00FF00FF;
    default: return 0x80000001;  // the transparent key colour
  }
}

QPixmap WindowIconPicture() {
  QImage img(32, 32, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, and the loop skips the '.' cells, so they are transparent
  // only because of this fill.
  img.fill(Qt::transparent);
  const auto& rows = AppIconRows();
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (rows[y][x] == '.') continue;
      const ColourWord c = AppIconColour(rows[y][x]);
      img.setPixelColor(x, y, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    }
  // scaled uses Qt's fast transformation by default, so each cell becomes a sharp 2 x 2 block.
  return QPixmap::fromImage(img.scaled(64, 64));
}

}  // namespace dotora
