// What a screen reader learns about the window through Qt's accessibility interfaces.
// (That the result box reports each new tax needs a live accessibility bridge, which
// the offscreen platform lacks: e2e/accessibility.py checks it through AT-SPI.)

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "Unit1.h"
#include "platform/Application.h"
#include "platform/EditBox.h"
#include "platform/PushButton.h"
#include "platform/RadioGroup.h"

namespace {

Application& app() { return *static_cast<Application*>(QCoreApplication::instance()); }

TEST(Accessibility, EveryControlCarriesTheNameOfItsLabel) {
  TForm1 form(&app());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  struct Case {
    QWidget* control;
    QAccessible::Role role;
    QString name;
    QString description;
  };
  const Case cases[] = {
      {&form, QAccessible::Window, "Bransoli", ""},
      {form.Edit_Kyuuyo, QAccessible::EditableText, "社会保険など控除後の給与", ""},
      {form.RadioGroup1, QAccessible::Grouping, "配偶者有無", ""},
      {form.RadioGroup1->button(0), QAccessible::RadioButton, "なし", ""},
      {form.RadioGroup1->button(1), QAccessible::RadioButton, "あり", ""},
      {form.Edit_FuyouCnt, QAccessible::EditableText, "扶養家族の数", ""},
      {form.Edit_Zeigaku, QAccessible::EditableText, "税額", ""},
      {form.Button2, QAccessible::Button, "計算", "税額を算出します。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), c.role);
    EXPECT_EQ(accessible->text(QAccessible::Name), c.name);
    EXPECT_EQ(accessible->text(QAccessible::Description), c.description);
  }
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(form.Edit_Zeigaku)->state().readOnly);
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(form.RadioGroup1->button(0))->state().checked);
}

}  // namespace
