#include "board/Instructions.h"

#include <QCoreApplication>

namespace board {

QString instructionsTitle()
{
    return QCoreApplication::translate("Instructions", "Velmora playing instructions");
}

QString instructionsText()
{
    //: Each line ends with a carriage return and a line feed, the last one too. The box is as wide as the
    //: longest line: keep the lines about as long as these.
    return QCoreApplication::translate("Instructions",
                                       "Remove as many marbles as possible.\r\n"
                                       "\r\n"
                                       "Legal moves are horizontal or vertical jumps of one marble\r\n"
                                       "over another to an empty hole.\r\n"
                                       "\r\n"
                                       "Just drag a marble and drop it in an empty hole.\r\n"
                                       "The marble that has been jumped over is removed.\r\n"
                                       "\r\n"
                                       "The ultimate challange is to get one marble left\r\n"
                                       "at the same position as the initial empty hole.\r\n");
}

}
