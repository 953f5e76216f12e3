// Connects the state managers to the views that show them: the lock manager's badges, dialogs,
// host calls and unlock effects, the coin manager's dialogs, and the trophy manager's
// new-trophy pop-up. The managers are the model and cannot see these views; the game installs
// the hooks at start-up.
#pragma once

struct ViewContext;

/// Installs the lock manager's hooks, the coin manager's dialogs and the trophy manager's
/// announcer on the game's managers; the hooks keep the context, which outlives the managers.
void installStateViewHooks(ViewContext& game);
