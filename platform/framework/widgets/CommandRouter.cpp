#include "CommandRouter.h"

#include <QAction>
#include <QMenu>
#include <vector>

namespace fw {

namespace {
const char* const kCommandIdProperty = "fwCommandId";
}

void CommandMap::on(int id, Handler handler, UpdateRule rule)
{
    m_entries[id] = {std::move(handler), std::move(rule)};
}

CommandState CommandMap::state(int id) const
{
    CommandState s;
    auto it = m_entries.find(id);
    if (it == m_entries.end())
        s.enabled = false;
    else if (it->second.rule)
        it->second.rule(s);
    return s;
}

bool CommandMap::execute(int id) const
{
    auto it = m_entries.find(id);
    if (it == m_entries.end() || !state(id).enabled)
        return false;
    // A copy: the handler may replace the map's entries (or destroy the target).
    const Handler handler = it->second.handler;
    if (handler)
        handler();
    return true;
}

CommandRouter::CommandRouter(Chain chain, QObject* parent) : QObject(parent), m_chain(std::move(chain)) {}

const CommandMap* CommandRouter::target(int id) const
{
    for (const CommandMap* map : m_chain())
        if (map && map->handles(id))
            return map;
    return nullptr;
}

bool CommandRouter::execute(int id) const
{
    const CommandMap* map = target(id);
    return map && map->execute(id);
}

CommandState CommandRouter::state(int id) const
{
    const CommandMap* map = target(id);
    return map ? map->state(id) : CommandState{false, false};
}

void CommandRouter::setCommandId(QAction* action, int id)
{
    action->setProperty(kCommandIdProperty, id);
}

int CommandRouter::commandId(const QAction* action)
{
    return action->property(kCommandIdProperty).toInt();
}

void CommandRouter::bind(QAction* action, int id)
{
    setCommandId(action, id);
    std::erase_if(m_bound, [](const auto& bound) { return bound.first.isNull(); });
    m_bound.emplace_back(action, id);
    connect(action, &QAction::triggered, this, [this, id] { execute(id); });
}

void CommandRouter::updateOnShow(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, &CommandRouter::updateActions);
}

void CommandRouter::updateActions() const
{
    for (const auto& [action, id] : m_bound) {
        if (!action)
            continue;
        const CommandState s = state(id);
        action->setEnabled(s.enabled);
        if (action->isCheckable())
            action->setChecked(s.checked);
    }
}

} // namespace fw
