// ostrevane-bench agenda DIR [--citas 10000] [--tecnicos 8] [--guardas 100]:
// the agenda on a year of appointments. A data folder made by the real code
// when DIR has none; when this year's Cita is empty, N appointments over the
// year (06:00 to 21:55 by five minutes, 15 to 120 minutes long, T technicians
// that are not in Vendedores, so no login is asked), in one transaction.
// Prints the refresh of this week (both views, offscreen), the same for one
// technician, the later arrow 52 times in the weekly view from the year's
// first week, and new
// appointments saved through the storage with the overlap test.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/db/transaccion.h"
#include "platform/ui/ventanas.h"
#include "workshop/agenda/citas.h"
#include "workshop/agenda/frmAgenda.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>

namespace {

int falloAgenda(const QString& texto) {
    std::fprintf(stderr, "agenda: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

QString tecnicoBench(int i) { return QStringLiteral("Técnico %1").arg(i + 1); }

bool llenaCitas(int ano, int citas, int tecnicos, QString* error) {
    db::Base b = Basico::abreBase(Basico::nombreBaseAno(ano));
    if (!b.estaAbierta()) {
        *error = b.ultimoError();
        return false;
    }
    if (b.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Cita")).toLongLong() > 0)
        return true;
    QRandomGenerator azar(20261217);
    db::Transaccion t(b);
    const QDate primero(ano, 1, 1);
    for (int i = 1; i <= citas; ++i) {
        const QDate dia = primero.addDays(azar.bounded(primero.daysInYear()));
        const int inicio = 6 * 60 + 5 * azar.bounded(192);
        if (!b.ejecuta(QStringLiteral("INSERT INTO Cita (ID, Nombre, Tecnico, Fecha, Hora, Duracion) VALUES (?, ?, ?, ?, ?, ?)"),
                       {i, QStringLiteral("Cliente %1").arg(1 + azar.bounded(20000)), tecnicoBench(azar.bounded(tecnicos)),
                        dia.toString(QStringLiteral("yyyyMMdd")),
                        QStringLiteral("%1%2").arg(inicio / 60, 2, 10, QLatin1Char('0')).arg(inicio % 60, 2, 10, QLatin1Char('0')),
                        15 + 5 * azar.bounded(22)})) {
            *error = b.ultimoError();
            return false;
        }
    }
    if (!t.commit()) {
        *error = b.ultimoError();
        return false;
    }
    return true;
}

int ejecutaAgenda(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return falloAgenda(QStringLiteral("falta la carpeta"));
    int citas = 10000, tecnicos = 8, guardas = 100;
    if (!bench::opcionEntera(args, QStringLiteral("citas"), citas, &citas) ||
        !bench::opcionEntera(args, QStringLiteral("tecnicos"), tecnicos, &tecnicos) ||
        !bench::opcionEntera(args, QStringLiteral("guardas"), guardas, &guardas))
        return 2;
    bench::instalaDialogos();
    programa::prepara();
    QString fallo;
    if (!generador::carpetaConArticulos(args.first(), 1, &fallo))
        return falloAgenda(fallo);
    frmVendedores::iniciaSinUsuarios();
    const int ano = Basico::anoActual();
    if (!Basico::anosConBase(ano, ano).contains(ano) && !Basico::Crea_Base_Ano(ano, &fallo))
        return falloAgenda(fallo);
    if (!llenaCitas(ano, citas, std::max(1, tecnicos), &fallo))
        return falloAgenda(fallo);

    frmAgenda::Entrar();
    frmAgenda* a = frmAgenda::abierta();
    if (!a)
        return falloAgenda(QStringLiteral("la agenda no se abrió"));
    a->tecnico()->setCurrentIndex(0);
    a->cliente()->setCurrentIndex(0);
    bench::informa(QStringLiteral("semana"), bench::medianaMs(11, [&] { a->Muestra(); }));
    // The technicians are not in Vendedores: the one measured is put in the list.
    a->tecnico()->addItem(tecnicoBench(0));
    a->tecnico()->setCurrentIndex(a->tecnico()->count() - 1);
    bench::informa(QStringLiteral("semana_tecnico"), bench::medianaMs(11, [&] { a->Muestra(); }));
    a->tecnico()->setCurrentIndex(0);
    a->vista()->setCurrentIndex(1);
    // From the year's first week, so all 52 read this year's file.
    a->fecha()->setText(QDate(ano, 1, 1).toString(QStringLiteral("dd/MM/yyyy")));
    QElapsedTimer reloj;
    reloj.start();
    for (int i = 0; i < 52; ++i)
        a->Siguiente();
    bench::informa(QStringLiteral("52_semanas"), double(reloj.nsecsElapsed()) / 1e6);

    QRandomGenerator azar(7);
    const QDate hoy = Basico::hoy();
    const double ms = bench::medianaMs(guardas, [&] {
        agenda::Cita c;
        c.fecha = hoy.addDays(azar.bounded(7));
        const int inicio = 6 * 60 + 5 * azar.bounded(192);
        c.hora = QStringLiteral("%1%2").arg(inicio / 60, 2, 10, QLatin1Char('0')).arg(inicio % 60, 2, 10, QLatin1Char('0'));
        c.duracion = 30;
        c.tecnico = tecnicoBench(azar.bounded(std::max(1, tecnicos)));
        c.nombre = QStringLiteral("Cliente del bench");
        agenda::Guardado g;
        if (const db::Resultado r = agenda::guardaCita(c, [](const agenda::Solape&) { return true; }, &g); !r)
            std::fprintf(stderr, "agenda: %s\n", qPrintable(r.completo()));
    });
    bench::informa(QStringLiteral("guarda"), ms);
    ui::destruyeTodas();
    bench::informaDialogos();
    return 0;
}

const bench::Registro registroAgenda({QStringLiteral("agenda"),
                                      QStringLiteral("DIR [--citas 10000] [--tecnicos 8] [--guardas 100]: la agenda de "
                                                     "una semana, 52 semanas y citas guardadas"),
                                      &ejecutaAgenda});

}  // namespace
