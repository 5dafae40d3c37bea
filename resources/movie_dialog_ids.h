// Control ids of the movie window's dialogs, shared by their templates
// (movie_dialogs.rc) and their code. Plain defines: the resource compiler
// reads this file too.
#pragma once

// NEWDEALSET, "Create deals": the deal-set generator.
#define NEWDEALSET_EVENT_LABEL 1358
#define NEWDEALSET_EVENT 1355
#define NEWDEALSET_SEGMENT_LABEL 1359
#define NEWDEALSET_SEGMENT 1347
#define NEWDEALSET_FIRST_LABEL 1357
#define NEWDEALSET_FIRST 1067
#define NEWDEALSET_LAST_LABEL 1356
#define NEWDEALSET_LAST 1353
#define NEWDEALSET_SOURCE_GROUP 1360
#define NEWDEALSET_EMPTY 1348
#define NEWDEALSET_RANDOM 1349
#define NEWDEALSET_COPY 1354
#define NEWDEALSET_FORMAT_GROUP 1361
#define NEWDEALSET_ONE_TABLE 1350
#define NEWDEALSET_IMPS 1351
#define NEWDEALSET_BAM 1352
#define NEWDEALSET_HELP 1071
