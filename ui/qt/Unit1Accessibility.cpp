// What the window tells a screen reader beyond its controls' names and roles: the
// unit beside each input box, and each new tax, spoken wherever the focus is (the
// result box never takes the focus for it).

#include <QLabel>

#include "Unit1.h"
#include "platform/Announcer.h"
#include "platform/EditBox.h"

void TForm1::addScreenReaderSupport() {
  // Descriptions change nothing that is drawn.
  Edit_Kyuuyo->setAccessibleDescription(Label4->text());
  Edit_FuyouCnt->setAccessibleDescription(Label5->text());
  announcer_ = new Announcer(client());
}
