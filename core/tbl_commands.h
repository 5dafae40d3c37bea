// The command ids of the main window: toolbar buttons, accelerator keys and
// the commands other code sends or posts to have something done on the
// user-interface thread. tbl_on_command (tbl_command.cpp) carries them out.
#pragma once

enum TblCommand {
    // Viewer navigation aliases posted by the movie's keys, and two buttons.
    CMD_GO_TO_START_MOVIE = 102,
    CMD_STEP_BACK_MOVIE = 103,
    CMD_STOP_REPLAY = 104,
    CMD_STEP_FORWARD_MOVIE = 105,
    CMD_GO_TO_END_MOVIE = 106,
    CMD_PRACTICE = 107,
    CMD_SCORE_SHEET_ALIAS = 111,    // the score sheet as 1047

    CMD_SHOW_PROBLEM_TEXT = 1024,
    CMD_STEP_BACK = 1030,
    CMD_GO_TO_START = 1031,
    CMD_SHOW_PLAYED_CARDS = 1032,
    CMD_SWITCH_ROOM = 1043,
    CMD_NEXT_MATCH_BOARD = 1044,
    CMD_SCORE_SHEET = 1047,
    CMD_CLAIM = 1048,
    CMD_DIAGRAM_COLOR_FIRST = 1051,   // 1051-1054 and 1056-1059
    CMD_DIAGRAM_COLOR_LAST = 1059,
    CMD_DOCK_AUCTION_WINDOW = 1060, // no effect: the auction is drawn in the table
    CMD_STEP_FORWARD = 1064,
    CMD_GO_TO_END = 1065,
    CMD_STOP_REPLAY_ALIAS = 1066,
    CMD_OPEN_ANNOTATION = 1070,
    CMD_HELP = 1071,
    CMD_ABOUT = 1073,               // the About box (from the window menu)
    CMD_TOGGLE_CONFIRM_TRICK_END = 1074,
    CMD_CONTENTS = 1076,
    CMD_PREVIOUS_CHAPTER = 1077,
    CMD_NEXT_CHAPTER = 1078,
    CMD_CARD_PICTURES = 1081,
    // 1087 is the movie's continue button, CMD_CONTINUE_MOVIE (movie/lin_host_win.h).
    CMD_PRINT = 1095,
    CMD_OPEN_COUNT_WINDOW = 1099,   // resets the first constraint line of each seat
    CMD_RELOAD_COLORS = 1100,
    CMD_TOGGLE_ANNOTATE_CARDS = 1107,
    CMD_TOGGLE_SOUND = 1109,
    CMD_TOGGLE_BIG_DEAL = 1111,
    CMD_FONT_ARIAL = 1112,
    CMD_FONT_TIMES = 1113,
    CMD_PREVIOUS_MATCH_BOARD = 1140,
    CMD_TOGGLE_DECK = 1141,
    CMD_OPTIONS = 1142,
    CMD_GO_TO_MOVIE_START = 1143,
    CMD_STEP_BACK_KEY = 1144,
    CMD_STEP_FORWARD_KEY = 1145,
    CMD_BACK = 1146,
    CMD_FONT_VERDANA = 1147,
    CMD_CHAT_TOURNEY = 1154,
    CMD_ROBOT = 1156,
    CMD_ROBOT_PLAY_CARD = 1157,
    CMD_ROBOT_MAKE_BID = 1158,
    CMD_ROBOT_MESSAGE = 1159,
    CMD_ROBOT_DONE = 1160,
    CMD_PLAY_FORCED_CARD = 1161,
    CMD_ROBOT_CLAIM = 1162,
    CMD_ROBOT_ADVICE = 1163, // the robot's card ratings are ready for the table
    CMD_MONEY_BRIDGE_REQUEST = 1164,
    CMD_TOGGLE_CLASSIC_VIEW = 1165,
    CMD_ROBOT_AGAIN = 1166, // a robot run ended asking to start again: the seat on turn is woken
    CMD_OPEN_LINKED_ITEM = 3008,    // opens the lesson item a movie tag queued

    CMD_ROBOT_FINISH = 40109,
    CMD_REDEAL = 40111,
    CMD_CHAT_CHOOSE = 40112,
    CMD_CHAT_RHO = 40113,
    CMD_CHAT_LHO = 40114,
    CMD_CHAT_OPPONENTS = 40115,
    CMD_UNDO = 40116,
    CMD_LEAVE_TABLE = 40122,
    CMD_CONVENTION_CARD = 40124,
    CMD_TOURNAMENT = 40128,
    CMD_MOVIE_WINDOW = 40134,
    CMD_CHAT_REPLY = 40143,
    CMD_CHAT_TABLE = 40144,
    CMD_CHAT_KIBITZERS = 40145,
    CMD_EXPLAIN_OWN_CALL = 40147,
    CMD_MY_PROFILE = 40152,
    CMD_WIDE_LAYOUT = 40153,
    CMD_TOGGLE_VIEW_FONT = 40154,
    CMD_TOGGLE_CHAT_FONT = 40155,
    CMD_SESSION_LOG = 40156,
    CMD_PLAYER_MENU = 40159,
    CMD_SCREEN_CAPTURE = 40179,
    CMD_MORE_LOBBY_COLUMNS = 40181,
    CMD_FEWER_LOBBY_COLUMNS = 40182,
    CMD_LOBBY_HOME = 40184,
};

// The start-up command is the back command: in the start view it runs the login.
enum { CMD_STARTUP = CMD_BACK };
// The window menu's item for the About box (a system command: low four bits 0).
enum { TBL_SC_ABOUT = 0x0450 };
// The window menu's match commands: a new match, a match file opened.
enum { TBL_SC_NEW_MATCH = 0x0460, TBL_SC_OPEN_MATCH = 0x0470 };
