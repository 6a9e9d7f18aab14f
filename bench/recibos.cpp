// ostrevane-bench recibos DIR [--anos 10] [--recibos 5000] [--serie 300]:
// the receipts. A data folder made by the real code, with the generated
// clients, when DIR has none; unless the folder holds receipts, N receipts
// a year saved one by one through the storage (the save's median). Then the
// locator's search over the years with every payer and with one, each with
// its statement and, as the baseline, the sqlite3 shell running the same
// statements on the same files; and the last --serie receipts of this year
// printed in series to DIR/recibos.pdf.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador_argumentos.h"
#include "bench/generador.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "masters/tecnicos/perfiles.h"
#include "money/recibos/frmLocRecs.h"
#include "money/recibos/localiza_recibos.h"
#include "money/recibos/recibos.h"
#include "money/recibos/serie_recibos.h"
#include "platform/db/transaccion.h"
#include "platform/printer/impresora_actual.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <cstdio>

namespace {

int falloRecibos(const QString& texto) {
    std::fprintf(stderr, "recibos: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

qlonglong recibosGuardados(int ano) {
    db::Base b = Basico::abreBase(Basico::nombreBaseAno(ano));
    return b.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Recibos")).toLongLong();
}

// The statements of the search in the sqlite3 shell over every year file
// of the range (each year's own), attached to one connection, timed as a
// whole (process included).
double shellRecibos(const QDate& inicio, const QDate& fin, const QString& pagador, int desde, int hasta) {
    QString guion;
    QStringList consultas;
    for (int ano : Basico::anosConBase(desde, hasta)) {
        guion += QStringLiteral("ATTACH '%1' AS y%2;\n").arg(Basico::rutaExistente(Basico::nombreBaseAno(ano))).arg(ano);
        QString c = localizaRecibos::sentencia(inicio, fin, pagador, ano).conLiterales();
        c.replace(QStringLiteral("FROM \"Recibos\""), QStringLiteral("FROM y%1.\"Recibos\"").arg(ano));
        consultas.append(c + u';');
    }
    guion += consultas.join(u'\n') + u'\n';
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("sqlite3"), {Basico::rutaExistente(QStringLiteral("Ventas.mdb"))});
    if (!p.waitForStarted())
        return -1;
    p.write(guion.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(600000);
    return double(t.nsecsElapsed()) / 1e6;
}

int ejecutaRecibos(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return falloRecibos(QStringLiteral("falta la carpeta"));
    int anos = 10, porAno = 5000, serie = 300;
    if (!bench::opcionEntera(args, QStringLiteral("anos"), anos, &anos) ||
        !bench::opcionEntera(args, QStringLiteral("recibos"), porAno, &porAno) ||
        !bench::opcionEntera(args, QStringLiteral("serie"), serie, &serie))
        return 2;
    anos = std::max(1, anos);
    bench::instalaDialogos();
    programa::prepara();
    generador::usaCarpeta(args.first());
    QString fallo;
    const bool nueva = !Basico::existeEnDatos(QStringLiteral("Ventas.mdb"));
    if (!generador::preparaCarpeta(anos, &fallo))
        return falloRecibos(fallo);
    if (nueva) {
        db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        db::Transaccion t(v);
        if (!generador::llenaClientes(v, 20000, &fallo))
            return falloRecibos(fallo);
        if (!t.commit())
            return falloRecibos(v.ultimoError());
    }
    frmVendedores::iniciaSinUsuarios();
    const int ultimo = Basico::anoActual();
    const int primero = ultimo - anos + 1;

    bool hay = false;
    for (int ano = primero; ano <= ultimo; ++ano)
        hay = hay || recibosGuardados(ano) > 0;
    if (!hay) {
        QRandomGenerator azar(20261217);
        std::vector<double> tiempos;
        for (int ano = primero; ano <= ultimo; ++ano) {
            const QDate inicio(ano, 1, 1);
            const int dias = ano == ultimo ? int(std::max<qint64>(1, inicio.daysTo(Basico::hoy()) + 1)) : inicio.daysInYear();
            for (int i = 1; i <= porAno; ++i) {
                recibos::Recibo r;
                r.Numero = i;
                r.Expedicion = inicio.addDays(qint64(i - 1) * dias / std::max(1, porAno));
                r.Vencimiento = r.Expedicion->addDays(30);
                r.Importe = double(azar.bounded(100000)) / 100;
                r.Concepto = QStringLiteral("Factura Nº: %1").arg(i);
                r.Pagador = generador::cliente(1 + azar.bounded(20000)).nombre;
                r.Localidad = QStringLiteral("Alcalá de Henares");
                QElapsedTimer reloj;
                reloj.start();
                const recibos::Guardado g = recibos::guarda(r, std::nullopt);
                tiempos.push_back(double(reloj.nsecsElapsed()) / 1e6);
                if (!g.resultado)
                    return falloRecibos(g.resultado.completo());
            }
        }
        bench::informa(QStringLiteral("guarda"), bench::mediana(tiempos));
    }

    const QDate desde(primero, 1, 1), hasta = Basico::hoy();
    struct Caso {
        const char* nombre;
        QString pagador;
    } casos[] = {{"localiza_periodo", QString()},
                 // the payer of this year's first receipt, so that one payer has rows
                 {"localiza_pagador", recibos::carga(ultimo, 1).value_or(recibos::Recibo{}).Pagador.value_or(
                                          generador::cliente(1).nombre)}};
    for (const Caso& c : casos) {
        long long filas = 0;
        const double ms = bench::medianaMs(5, [&] {
            const localizaRecibos::Resultado r = localizaRecibos::busca(desde, hasta, c.pagador);
            if (!r.resultado)
                std::fprintf(stderr, "recibos: %s\n", qPrintable(r.resultado.completo()));
            filas = int(r.filas.size());
        });
        // The statement of a year the range takes whole, and of the last one.
        std::printf("%s: %.1f ms, %lld rows | %s | %s\n", c.nombre, ms, filas,
                    qPrintable(localizaRecibos::sentencia(desde, hasta, c.pagador, primero).conLiterales()),
                    qPrintable(localizaRecibos::sentencia(desde, hasta, c.pagador, ultimo).conLiterales()));
        std::printf("sqlite3_%s: %.1f ms\n", c.nombre, shellRecibos(desde, hasta, c.pagador, primero, ultimo));
        std::fflush(stdout);
        if (bench::sinFilas(QString::fromLatin1(c.nombre), filas))
            return falloRecibos(QStringLiteral("el localizador no leyó ningún recibo"));
    }

    {
        // The window's own search over the same period, its grid filled.
        frmLocRecs w;
        w.findChild<QLineEdit*>(QStringLiteral("txtFecha_Inicio"))->setText(desde.toString(QStringLiteral("dd/MM/yyyy")));
        w.findChild<QLineEdit*>(QStringLiteral("txtFecha_Fin"))->setText(hasta.toString(QStringLiteral("dd/MM/yyyy")));
        const double ms = bench::medianaMs(5, [&] { w.Localizar(); });
        std::printf("localiza_ventana: %.1f ms, %lld rows\n", ms, qlonglong(w.filas().size()));
        std::fflush(stdout);
    }

    const qint64 mayor = recibos::mayorNumero(ultimo);
    const QString pdf = QDir(args.first()).absoluteFilePath(QStringLiteral("recibos.pdf"));
    auto anterior = impresion::instalaImpresora(impresion::Impresora::deQt());
    impresion::impresora().usaFicheroPdf(pdf);
    QElapsedTimer reloj;
    recibos::Serie s;
    double ms = 0;
    const double pico = bench::picoMb([&] {
        reloj.start();
        s = recibos::imprimeSerie(ultimo, std::max<qint64>(1, mayor - serie + 1), mayor);
        ms = double(reloj.nsecsElapsed()) / 1e6;
    });
    impresion::instalaImpresora(std::move(anterior));
    if (!s.resultado)
        return falloRecibos(s.resultado.completo());
    std::printf("serie: %.1f ms, %d pages, %s\n", ms, s.paginas, qPrintable(pdf));
    bench::informaPico(QStringLiteral("serie_pico"), pico);
    if (bench::sinFilas(QStringLiteral("serie"), s.impresos))
        return 1;
    bench::informaDialogos();
    return 0;
}

const bench::Registro registroRecibos({QStringLiteral("recibos"),
                                       QStringLiteral("DIR [--anos 10] [--recibos 5000] [--serie 300]: guardar, "
                                                      "localizar e imprimir en serie recibos"),
                                       &ejecutaRecibos});

}  // namespace
