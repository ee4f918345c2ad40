#pragma once

#include <QWidget>

#include <functional>
#include <map>

namespace platform {
class CommandControl;
}

namespace mainwindow {

// The command ids of the window's bars with the branch each runs. An id the table does not know
// shows the coming-soon notice; a few ids of bar furniture are accepted and do nothing.
class CommandTable {
  public:
    using Branch = std::function<void(platform::CommandControl&)>;

    // One branch per id: registering an id twice throws std::logic_error naming the id, in every
    // build, so two commands given one id stop the window from being built.
    void Register(int id, Branch branch);
    void Ignore(int id);
    bool Handles(int id) const;

    // Runs the control's branch. What a branch throws goes to the caller (the bars' guard).
    void Execute(platform::CommandControl& control, QWidget* parent) const;

  private:
    std::map<int, Branch> branches_;
};

}  // namespace mainwindow
