/*
 * Declares a ribbon tab: a caption plus the groups it creates and owns, in the order they were
 * added.
 */
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;

namespace platform {

class CommandBars;
class CommandControl;
class RibbonGroup;

// One page of the ribbon: captioned groups side by side.
class RibbonTab : public QWidget {
    Q_OBJECT

  public:
    RibbonTab(CommandBars& bars, const QString& caption, QWidget* parent);

    // The caption is stored here only.
    QString caption() const { return caption_; }
    RibbonGroup* addGroup(const QString& caption);
    const QList<RibbonGroup*>& groups() const { return groups_; }
    // First control with the id across all groups, or nullptr.
    CommandControl* findControl(int id) const;

  private:
    CommandBars& bars_;
    QString caption_;
    QHBoxLayout* layout_;
    QList<RibbonGroup*> groups_;
};

}  // namespace platform
