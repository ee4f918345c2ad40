#pragma once

class QLineEdit;

namespace dialogs {

// A box whose content is refused shows a red background (255) until it is accepted again.
void MarkInvalid(QLineEdit& box, bool invalid);
bool IsMarkedInvalid(const QLineEdit& box);

}  // namespace dialogs
