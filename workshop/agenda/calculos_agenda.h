#pragma once
// The agenda's arithmetic, without widgets: duration texts, the start, end
// and duration kept in step, the overlap of two appointments, and where an
// appointment falls in the daily and weekly grids with its colour.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace agenda {

// "0 mins", "55 mins", "1h", "1h y 5 mins", ..., "15h y 55 mins".
QString Texto_Duracion(double minutos);
// The minutes of a duration text: the digits before the first "h" are
// hours, those between it and the first "min" minutes ("" gives 0).
qint64 Minutos_Duracion(const QString& texto);
// The 192 entries of the duration list, and the 288 times of a day.
const QStringList& duraciones();
const QStringList& horasDelDia();

// A time "hh:mm" as minutes of the day; empty without ":".
std::optional<int> minutosDeHora(const QString& hora);
// "hh:mm" of the minutes given, without reducing past midnight ("24:30").
QString horaDeMinutos(int minutos);

// The end from start and duration; empty when it is no entry of the day's
// list (after 23:55) or the start cannot be read.
std::optional<QString> horaFin(const QString& inicio, const QString& duracion);
// The start from end and duration; empty before 00:00.
std::optional<QString> horaInicio(const QString& fin, const QString& duracion);
// The duration text from start to end; empty past the list's last entry.
std::optional<QString> duracionEntre(const QString& inicio, const QString& fin);

// Whether two appointments of one day overlap, in minutes of the day and
// never wrapped past midnight: the first from s for d minutes, the other
// from s2 for d2. Appointments that only touch do not.
bool seSolapan(int s, int d, int s2, int d2);

// Colours of the appointments, red in the lowest byte.
inline constexpr int kColorLibre = 16777215;
inline constexpr int kColores[4] = {0, 16761024, 33023, 8454143};
// The next index of the turn 1, 2, 3, 1...
inline int siguienteColor(int actual) { return actual % 3 + 1; }

// One appointment as the daily view draws it: the grid (1 morning, 2
// afternoon), the start row (1-96; 0 when the start has no row) and the
// number of rows coloured (already cut at the grid's last row).
struct FilasDiarias {
    int rejilla = 1;
    int fila = 0;
    int filas = 0;     // rows coloured
    bool avanzaColor = false;
};
FilasDiarias filasDiarias(const QString& hora, int duracion);
// The label of a daily row: "09:35 ".
QString etiquetaDiaria(int rejilla, int fila);

// The weekly view: start row (1-96) and the rows coloured.
struct FilasSemanales {
    int fila = 1;
    int filas = 0;
};
FilasSemanales filasSemanales(const QString& hora, int duracion);
// The time "hh:mm" of a weekly row.
QString horaSemanal(int fila);

// The name cut into the pieces that fit a column, one per row, as many as
// `filas`: a piece takes characters while `ancho(piece)` stays within
// `anchoColumna`; the character that does not fit begins the next piece.
QStringList trozosNombre(const QString& nombre, int filas, int anchoColumna,
                         const std::function<int(const QString&)>& ancho);

// "Lun", "Mar", ... "Dom".
QString abreviaturaDia(int diaSemana /* 1 Monday */);

}  // namespace agenda
