// What the window tells a screen reader beyond its controls' names, roles and
// descriptions (from the form description): each new tax, spoken wherever the focus
// is (the result box never takes the focus for it).

#include <QLabel>

#include "Unit1.h"
#include "platform/Announcer.h"
#include "platform/EditBox.h"

void TForm1::addScreenReaderSupport() { announcer_ = new Announcer(client()); }

void TForm1::announceResult() {
  announcer_->announce(Label1->text() + QLatin1Char(' ') + Edit_Zeigaku->text());
}
