// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/message_box.h"

#include <QMessageBox>
#include <memory>

#include "fields/prompt.h"
#include "qt/look.h"

namespace stockcalc {

void ShowAppMessage(QWidget* over, const QString& text) {
  // One box per window, made for its first message and shown again for
  // every later one. A box made anew loads its OK button's icon anew (the
  // xcb platform's buttons have icons), and Qt's pixmap cache keeps a scaled
  // copy of each such icon until its 10 MiB limit: memory that grew with
  // every prompt.
  auto* box = over != nullptr
                  ? over->findChild<QMessageBox*>(QStringLiteral("AppMessage"), Qt::FindDirectChildrenOnly)
                  : nullptr;
  std::unique_ptr<QMessageBox> unowned;  // a box over no window lives for one message
  if (box == nullptr) {
    const QString title = QString::fromUtf8(kAppTitle.data(), static_cast<qsizetype>(kAppTitle.size()));
    box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, over);
    box->setFont(WindowFont());
    box->setObjectName(QStringLiteral("AppMessage"));
    if (over == nullptr) unowned.reset(box);
  }
  box->setText(text);
  box->exec();
}

}  // namespace stockcalc
