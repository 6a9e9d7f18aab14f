#pragma once
// The logo of a graphic ticket and of a label face, as small settings files
// in the data folder, one value per line (CR LF):
//   ticket logo of a series: "LogoTicket" + series + ".ini" (LogoTicket.ini
//     for the blank series): path, horizontal start, width, height (cm);
//   label logo: the file the label designer names ("<config>logo.eti"):
//     path, horizontal start, width, vertical start, height, in the units of
//     the label layout.
// The path is kept as chosen; an empty path is no logo. Numbers are written
// in general form with "." ("0.5", "4").

#include <QString>

namespace ficheros {
struct DeclaracionAjustes;
class ValoresAjustes;
}

namespace tickets {

inline const QString kLogoTicket = QStringLiteral("LogoTicket");

// 1: the ticket logo of a series; 2: the logo of a label.
enum class ModoLogo { Ticket = 1, Etiqueta = 2 };

struct LogoTicket {
    QString ruta;
    double inicio = 0;   // horizontal start
    double ancho = 0;
    double inicioY = 0;  // vertical start (label logos only)
    double alto = 0;
};

// The file's declaration: four lines in mode 1, five in mode 2 (any other
// mode as mode 1).
const ficheros::DeclaracionAjustes& declaracionLogo(int modo);
// A logo from the values its declaration read.
LogoTicket logoDe(const ficheros::ValoresAjustes& v, int modo);

// The file of a logo: mode 1 the series' LogoTicket file, mode 2 the name
// given, both in the data folder. "" when the series or the name cannot be
// one file name of the data folder (a folder, "..", a separator), or for
// any other mode.
QString ficheroLogo(int modo, const QString& serieOFichero);

// The values of a logo file; false (and zeros) when it is missing or
// unreadable. `aviso`, when given, gets the messages of the lines out of
// their type ("" when all was well).
bool leeLogo(const QString& ruta, int modo, LogoTicket& logo, QString* aviso = nullptr);
// Writes the file whole (four lines in mode 1, five in mode 2) or not at
// all; false when it could not be written.
bool grabaLogo(const QString& ruta, int modo, const LogoTicket& logo);

}  // namespace tickets
