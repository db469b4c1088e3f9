#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QModelIndex>
#include <QRect>

namespace zpk::controls {

// An item view whose items tell screen readers they are not showing while the view itself is not:
// a table on a page behind another, or the list of a closed drop-down. Qt judges an item's
// visibility only by whether its rectangle meets the view's, whether the view shows or not; so
// while the view is hidden, an item's rectangle lies left of it. Its size and top stay, since a
// drop-down sizes and places its list by them before the list shows.
template <typename View>
class ItemsHiddenWithView : public View {
 public:
  using View::View;

  QRect visualRect(const QModelIndex& index) const override {
    QRect rect = View::visualRect(index);
    if (!scrolling_ && !this->isVisible())
      rect.moveRight(-1 - this->width());
    return rect;
  }

  // Scrolling needs the real rectangle: a drop-down scrolls its list before it shows.
  void scrollTo(const QModelIndex& index,
                QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible) override {
    scrolling_ = true;
    View::scrollTo(index, hint);
    scrolling_ = false;
  }

 private:
  bool scrolling_ = false;
};

// Gives `combo` a list whose entries report themselves hidden while the list is closed.
void HideClosedListItems(QComboBox& combo);

}  // namespace zpk::controls
