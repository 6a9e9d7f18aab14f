#pragma once
// The agenda's two views as data: what each cell of the daily grids and of
// the weekly grid shows (text, colour, and the appointment behind it), made
// from the appointments of each day. The window only copies them into its
// grids; the settings file frmAgenda.ini is here too.

#include "workshop/agenda/calculos_agenda.h"
#include "workshop/agenda/citas.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVector>
#include <array>
#include <functional>

namespace agenda {

struct Celda {
    QString texto;
    int color = kColorLibre;
    int ano = 0;      // the year database of the appointment behind it
    qint64 id = 0;    // 0: free
};

// The 96 rows of the morning and of the afternoon grid (index 0 is row 1).
struct VistaDiaria {
    QVector<Celda> manana = QVector<Celda>(96);
    QVector<Celda> tarde = QVector<Celda>(96);
};
VistaDiaria componeDiaria(int ano, const QList<CitaDelDia>& citas);

// Monday to Sunday, 96 rows of a quarter each, with each column's header.
struct VistaSemanal {
    QDate lunes;
    std::array<QString, 7> cabeceras;
    std::array<QVector<Celda>, 7> dias;
};
// `citas[i]` are the appointments of lunes + i; names are cut to the
// column width with `ancho`.
VistaSemanal componeSemanal(const QDate& lunes, const std::array<QList<CitaDelDia>, 7>& citas, int anchoColumna,
                            const std::function<int(const QString&)>& ancho);
// The Monday of the week that holds `dia`.
QDate lunesDe(const QDate& dia);

// The seven days' rows of the week from `lunes`, with the filters (one
// day alone is citasDelDia). A year file that exists but cannot be read is
// an error naming it (the days read stay).
db::Resultado leeSemana(const QDate& lunes, const QString& tecnico, const QString& cliente,
                        std::array<QList<CitaDelDia>, 7>* citas);

// frmAgenda.ini: six whole lines, declared once; a missing or bad line
// leaves its setting as it was. graba refuses a file that is not plain.
struct AjustesAgenda {
    QString tecnico;
    QString vista = QStringLiteral("Semanal");
    int filaManana = -1;   // -1: the row the layout chooses
    int filaTarde = -1;
    int filaSemana = 33;
    bool alIniciar = true;
    bool existe = false;   // the file was there
    bool conInicio = false;  // it holds the sixth line
    // A file that is not a plain file (nothing read), a row beyond 0 to
    // 96, a start-up line neither 0 nor 1: named with the file and the
    // line, one a line; "" when all was well.
    QString aviso;

    static AjustesAgenda lee();
    bool graba() const;
};
inline const QString kFicheroAgenda = QStringLiteral("frmAgenda.ini");
// Whether the agenda opens at start: no file, or a sixth line whose value
// is 1 (a file without it: no).
bool Inicia_Agenda();

}  // namespace agenda
