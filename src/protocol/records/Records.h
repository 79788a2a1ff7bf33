#pragma once

// Every record of the wire, and the helpers that turn one into bytes and back.
#include "protocol/records/RecordCodec.h"
#include "protocol/records/WorkQuery.h"
#include "protocol/records/wkDepartment.h"
#include "protocol/records/wkDeptSchedule.h"
#include "protocol/records/wkDevice.h"
#include "protocol/records/wkEnvironment.h"
#include "protocol/records/wkGroup.h"
#include "protocol/records/wkManager.h"
#include "protocol/records/wkTimeCode.h"
#include "protocol/records/wkUser.h"
#include "protocol/records/wkUserSchedule.h"
#include "protocol/records/workLog.h"
#include "protocol/records/workOutIn.h"
#include "protocol/records/workResult.h"
#include "protocol/records/workResultUowt.h"
