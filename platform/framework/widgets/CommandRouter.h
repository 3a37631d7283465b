#pragma once
// Commands by numeric id. A CommandMap holds the handlers of one command target (the
// application, a frame, a view) with their enable rules; a CommandRouter asks a chain of
// targets in turn, the first one that knows the id handles it. A command that no target
// handles is disabled. Actions are bound to ids and follow the enable rules whenever their
// menu is about to be shown (or when asked).
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;

namespace fw {

// What an enable rule may set on a command.
struct CommandState {
    bool enabled = true;
    bool checked = false;
};

class CommandMap {
public:
    using Handler = std::function<void()>;
    using UpdateRule = std::function<void(CommandState&)>;

    // Registers the handler of `id`; without a rule the command is always enabled.
    void on(int id, Handler handler, UpdateRule rule = {});
    bool handles(int id) const { return m_entries.count(id) != 0; }
    // Runs the handler when the command is known and enabled; true when it ran.
    bool execute(int id) const;
    CommandState state(int id) const;

private:
    struct Entry {
        Handler handler;
        UpdateRule rule;
    };
    std::map<int, Entry> m_entries;
};

class CommandRouter : public QObject {
    Q_OBJECT
public:
    using Chain = std::function<std::vector<const CommandMap*>()>;

    // `chain` gives the targets to ask, first to last, at the moment of the command.
    explicit CommandRouter(Chain chain, QObject* parent = nullptr);

    // Routes the command to the first target that handles it; false when none did or it
    // is disabled.
    bool execute(int id) const;
    // The state of the command as its handling target sees it; disabled without a target.
    CommandState state(int id) const;

    // Binds an action to a command id: triggering it executes the command.
    void bind(QAction* action, int id);
    // Applies the enable rules to the bound actions whenever the menu is about to be shown.
    void updateOnShow(QMenu* menu);
    // Applies the enable rules to every bound action.
    void updateActions() const;

    static void setCommandId(QAction* action, int id);
    static int commandId(const QAction* action);   // 0 when the action has none

private:
    const CommandMap* target(int id) const;

    Chain m_chain;
    std::vector<std::pair<QPointer<QAction>, int>> m_bound;
};

} // namespace fw
