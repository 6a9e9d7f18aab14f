/*
 * Turns lists of appointments into coloured cells for the daily and weekly grids, and reads and
 * writes the agenda's settings file. Both views follow the same path: filasDiarias or
 * filasSemanales gives the rows an appointment takes, counted from 1, and the cells at those rows,
 * counted from 0, get its colour, text, id and year. A later appointment in the list overwrites
 * the cells it shares with an earlier one. For the week, leeSemana fills the seven lists that
 * componeSemanal then lays out. The settings go through one shared declaration, so reading and
 * writing agree on the lines.
 */
#include "workshop/agenda/vistas_agenda.h"

#include "core/datos/rutas.h"
#include "platform/files/declaracion_ajustes.h"

namespace agenda {

// The colour moves on before an appointment is painted, and also for one that then gets no row
// (fila 0), so a skipped appointment can still change the colour of the next.
VistaDiaria componeDiaria(int ano, const QList<CitaDelDia>& citas) {
    VistaDiaria v;
    int color = 1;
    for (const CitaDelDia& c : citas) {
        const FilasDiarias f = filasDiarias(c.hora, c.duracion);
        if (f.avanzaColor)
            color = siguienteColor(color);
        if (f.fila == 0)
            continue;
        QVector<Celda>& rejilla = f.rejilla == 1 ? v.manana : v.tarde;
        Celda& primera = rejilla[f.fila - 1];
        primera.texto = c.nombre;
        primera.id = c.id;
        primera.ano = ano;
        // With fila 5 and filas 3 this paints rows 5 to 7, which are indexes 4 to 6. There is no
        // bound check here: filasDiarias has to keep the last row within the 96 of the grid.
        for (int r = f.fila; r < f.fila + f.filas; ++r) {
            Celda& celda = rejilla[r - 1];
            celda.color = kColores[color];
            celda.id = c.id;
            celda.ano = ano;
            if (r != f.fila)
                celda.texto.clear();  // the name stands only in the start row
        }
    }
    return v;
}

// Qt counts Monday as 1 and Sunday as 7, so a Wednesday goes back 2 days, a Sunday 6 and a Monday
// none.
QDate lunesDe(const QDate& dia) { return dia.addDays(1 - dia.dayOfWeek()); }

VistaSemanal componeSemanal(const QDate& lunes, const std::array<QList<CitaDelDia>, 7>& citas, int anchoColumna,
                            const std::function<int(const QString&)>& ancho) {
    VistaSemanal v;
    v.lunes = lunes;
    // Declared outside the loop over the days, so the colours run on from one day to the next
    // instead of starting again each morning.
    int color = 1;
    for (int i = 0; i < 7; ++i) {
        const QDate dia = lunes.addDays(i);
        v.cabeceras[size_t(i)] = abreviaturaDia(i + 1) + u'-' + dia.toString(QStringLiteral("dd/MM/yyyy"));
        QVector<Celda>& columna = v.dias[size_t(i)];
        // The columns of a new VistaSemanal are empty vectors, so each one must get its 96 cells
        // before it is indexed.
        columna = QVector<Celda>(96);
        for (const CitaDelDia& c : citas[size_t(i)]) {
            const FilasSemanales f = filasSemanales(c.hora, c.duracion);
            const QStringList trozos = trozosNombre(c.nombre, f.filas, anchoColumna, ancho);
            for (int k = 0; k < f.filas; ++k) {
                Celda& celda = columna[f.fila - 1 + k];
                celda.color = kColores[color];
                // value(k) gives an empty string past the end of the list, so a name with fewer
                // pieces than rows leaves the remaining rows without text.
                celda.texto = trozos.value(k);
                celda.id = c.id;
                // The year is taken from the day and not from the Monday: in the week of
                // 30/12/2024 the cells of Wednesday carry 2025, the year database that holds them.
                celda.ano = dia.year();
            }
            // Here the colour moves on after painting, and an appointment without rows does not
            // use one up.
            if (f.filas != 0)
                color = siguienteColor(color);
        }
    }
    return v;
}

db::Resultado leeSemana(const QDate& lunes, const QString& tecnico, const QString& cliente,
                        std::array<QList<CitaDelDia>, 7>* citas) {
    db::Resultado primero = db::Resultado::bien();
    for (int i = 0; i < 7; ++i) {
        db::Resultado r = citasDelDia(lunes.addDays(i), tecnico, cliente, &(*citas)[size_t(i)]);
        // Only the first failure is kept, and the loop goes on so that the other days are still
        // read.
        if (!r && primero)
            primero = r;
    }
    return primero;
}

namespace {

const QString kCampoTecnico = QStringLiteral("técnico"), kCampoVista = QStringLiteral("vista"),
              kCampoFilaManana = QStringLiteral("primera fila de la mañana"),
              kCampoFilaTarde = QStringLiteral("primera fila de la tarde"),
              kCampoFilaSemana = QStringLiteral("primera fila de la semana"),
              kCampoAlIniciar = QStringLiteral("mostrar la agenda al iniciar");

// Six whole lines (a technician with a comma comes back whole), none with
// a default: a missing or bad line leaves its setting as it was. A row is
// one a grid reports (0 to 96; the window scrolls to 1 to 96 only), the
// start-up box 0 or 1.
const ficheros::DeclaracionAjustes& declaracionAgenda() {
    static const ficheros::DeclaracionAjustes d = [] {
        const auto fila = [](const QString& campo) {
            ficheros::LineaDeclarada l{campo, ficheros::TipoAjuste::Entero, QVariant(), 0, 96};
            l.impreso = true;
            return l;
        };
        ficheros::LineaDeclarada alIniciar{kCampoAlIniciar, ficheros::TipoAjuste::Numero, QVariant(), 0, 1};
        alIniciar.impreso = true;
        return ficheros::DeclaracionAjustes{kFicheroAgenda,
                                            {{kCampoTecnico, ficheros::TipoAjuste::Texto},
                                             {kCampoVista, ficheros::TipoAjuste::Texto},
                                             fila(kCampoFilaManana), fila(kCampoFilaTarde), fila(kCampoFilaSemana),
                                             alIniciar}};
    }();
    return d;
}

}  // namespace

AjustesAgenda AjustesAgenda::lee() {
    AjustesAgenda a;
    const ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionAgenda(), Basico::rutaExistente(kFicheroAgenda));
    a.existe = r.existe;
    a.aviso = r.aviso();
    // The defaults stand when nothing could be read, but existe and aviso are already set for the
    // caller.
    if (!r.existe || r.error)
        return a;
    const ficheros::ValoresAjustes& v = r.valores;
    if (v.tiene(kCampoTecnico))
        a.tecnico = v.texto(kCampoTecnico).trimmed();
    if (v.tiene(kCampoVista))
        a.vista = v.texto(kCampoVista).trimmed();
    a.filaManana = v.entero(kCampoFilaManana, a.filaManana);
    a.filaTarde = v.entero(kCampoFilaTarde, a.filaTarde);
    a.filaSemana = v.entero(kCampoFilaSemana, a.filaSemana);
    // A file of five lines leaves conInicio false while alIniciar keeps its default of true, which
    // is why Inicia_Agenda tests both.
    if (r.lineasLeidas >= 6) {
        a.conInicio = true;
        a.alIniciar = v.numero(kCampoAlIniciar) == 1;
    }
    return a;
}

bool AjustesAgenda::graba() const {
    ficheros::ValoresAjustes v;
    v.fija(kCampoTecnico, tecnico);
    v.fija(kCampoVista, vista);
    v.fija(kCampoFilaManana, qlonglong(filaManana));
    v.fija(kCampoFilaTarde, qlonglong(filaTarde));
    v.fija(kCampoFilaSemana, qlonglong(filaSemana));
    v.fija(kCampoAlIniciar, qlonglong(alIniciar ? 1 : 0));
    return !ficheros::grabaAjustes(declaracionAgenda(), v, Basico::Ruta_Fichero(kFicheroAgenda));
}

bool Inicia_Agenda() {
    const AjustesAgenda a = AjustesAgenda::lee();
    return !a.existe || (a.conInicio && a.alIniciar);
}

}  // namespace agenda
