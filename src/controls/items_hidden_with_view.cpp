/*
 * Gives a combo box a list view whose items read as hidden while it is closed.
 */
#include "controls/items_hidden_with_view.h"

#include <QListView>

namespace zpk::controls {

void HideClosedListItems(QComboBox& combo) {
  combo.setView(new ItemsHiddenWithView<QListView>);
}

}  // namespace zpk::controls
