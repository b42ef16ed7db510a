#pragma once
// Gives the view bar's notification timers what they need of the court: the
// decision engine's card timers and teaser queues, the cabinet's empty posts,
// the end of a card sequence, and the portraits of the rival's badge.
#include "court/actions/ActionManager.h"
#include "court/scene/BuildFamilyTree.h"
#include "presentation/notifications/NotificationManager.h"

void ConnectNotificationDots(NotificationManager& dots, ActionManager& actions, FamilyObjects& family);
