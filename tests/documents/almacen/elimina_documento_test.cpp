// Deleting a document (its stock, rows, schedule and origins), the link
// buttons, loading a stored document and the lookups on stored documents.

#include "tests/documents/almacen_prueba.h"

namespace {

using documentos::Tipo;
using enlaces::Enlace;

// Stores documents through the real save, then deletes, loads and looks them up, checking rows,
// stock and links. A link is the text in a document's Envio, such as Fact9, naming the document it
// was passed to; deleting that one searches for the origins that name it and empties their Envio.
// Stock ties the cases together: articles start at 100, a sale takes its units, and deleting
// returns them unless another document in the chain accounts for them. Origins have to be stored,
// with their Envio, before the deletion that should find them.
class Elimina : public prueba::Almacen {
protected:
    // A stored document of one line of 4 units of `codigo`, with its Envio.
    void guardado(Tipo tipo, qint64 n, const QString& codigo, const QVariant& envio = QVariant(),
                  const QString& serie = QString(""), int signo = 99, int ano = 2026) {
        // The year goes into the date as well as into the save, so a document of 2025 is dated in
        // the year whose file holds it.
        documentos::Documento d = documento(tipo, n, {linea(codigo, "4")}, serie,
                                            QStringLiteral("10/05/%1").arg(ano));
        // 99 means no sign was given and keeps the Corrector that documento() set; 0 cannot serve
        // for that, since it is the real value for a budget.
        if (signo != 99)
            d.Corrector = signo;
        const almacen::Guardado g = guarda(d, -1, ano);
        ASSERT_TRUE(g.resultado) << g.resultado.completo().toStdString();
        // The links in these tests are written with the number asked for, so a save that took
        // another one would leave them pointing nowhere.
        ASSERT_EQ(g.numero, n);
        // An invalid QVariant leaves Envio as the save wrote it. The series is part of the
        // condition because the same number may exist in several.
        if (envio.isValid())
            ejecuta(QStringLiteral("UPDATE Gral") + documentos::codigo(tipo) +
                        QStringLiteral(" SET Envio = ? WHERE Numero = ? AND Serie = ?"),
                    {envio, n, serie}, ano);
    }
};

TEST_F(Elimina, TablaDeBorrados) {
    struct Caso {
        const char* que;
        Tipo tipo;
        int signo;
        QVariant envio;
        // The origin: kind, series, year ("" kind: none).
        const char* origen;
        const char* serieOrigen;
        int anoOrigen;
        bool controlado;
        double stockTras;       // the article started at 100 before the document took its 4
        bool origenPendiente;   // the origin's Envio emptied
    };
    // A case follows one article from 100. An invoice made from a delivery note ends at 96,
    // because the goods left with the note, which still stands; one made from a budget ends at
    // 100, because the invoice itself took the 4 and gives them back. A purchase has sign -1, so
    // its deletion takes units out and also ends at 100.
    const QList<Caso> casos = {
        {"albarán pasado a factura", Tipo::Alb, 1, "Fact9", "", "", 0, true, 96, false},
        {"factura de un albarán de su serie", Tipo::Fact, 1, {}, "Alb", "", 2026, true, 96, true},
        {"factura de un presupuesto", Tipo::Fact, 1, {}, "Pres", "", 2026, true, 100, true},
        {"factura pasada a recibo, sin origen", Tipo::Fact, 1, "Rec3", "", "", 0, true, 100, false},
        {"albarán de compra: vuelve a bajar", Tipo::ACompra, -1, {}, "", "", 0, true, 100, false},
        {"presupuesto", Tipo::Pres, 0, {}, "", "", 0, true, 100, false},
        {"sin control de stock no se toca", Tipo::Fact, 1, {}, "", "", 0, false, 100, false},
        // Mended rows: other series, tickets, the year before.
        {"factura de un albarán de otra serie", Tipo::Fact, 1, {}, "Alb", "B", 2026, true, 96, true},
        {"factura de un ticket", Tipo::Fact, 1, {}, "Ticket", "", 2026, true, 96, true},
        {"factura de un albarán del año anterior", Tipo::Fact, 1, {}, "Alb", "", 2025, true, 96, true},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ++n;
        // A new article for each case, E1, E2 and so on, keeps one case's stock from reaching the
        // next.
        const QString codigo = QStringLiteral("E%1").arg(n);
        articulo(codigo, 100, c.controlado);
        // The origin moved no stock of this article: its line names another.
        if (*c.origen) {
            articulo(codigo + u'o', 100);
            // The origin's number is 50 + n, clear of the numbers being deleted, and its Envio
            // names the document stored next: in case 2, delivery note 52 points to invoice 2.
            guardado(*documentos::tipoDeCodigo(QString::fromLatin1(c.origen)), 50 + n, codigo + u'o',
                     enlaces::textoEnlace(c.tipo, n), QString::fromLatin1(c.serieOrigen), 99, c.anoOrigen);
        }
        guardado(c.tipo, n, codigo, c.envio, QString(""), c.signo);
        const double tomado = existencias(codigo).toDouble();
        const almacen::Eliminado e = almacen::elimina(c.tipo, c.signo, 2026, QString(""), n);
        ASSERT_TRUE(e.resultado) << e.resultado.completo().toStdString();
        // Without stock control the figure must stay at 100 whatever the case says; the amount
        // before deleting is only printed to help read a failure.
        EXPECT_EQ(existencias(codigo).toDouble(), c.controlado ? c.stockTras : 100.0) << "tomado " << tomado;
        const QString t = documentos::codigo(c.tipo);
        // No series is needed here: n is different in each case, so no other document of this kind
        // has the number.
        EXPECT_EQ(cuenta(QStringLiteral("Gral") + t, "Numero = ?", {n}), 0);
        EXPECT_EQ(cuenta(QStringLiteral("Det") + t, "Numero = ?", {n}), 0);
        if (*c.origen) {
            // Read from the origin's own year, which in the last case is 2025 while the deleted
            // invoice is of 2026.
            const QVariant envio = valor(QStringLiteral("SELECT Envio FROM Gral") + QString::fromLatin1(c.origen) +
                                             QStringLiteral(" WHERE Numero = ?"),
                                         {50 + n}, c.anoOrigen);
            EXPECT_EQ(envio.toString().isEmpty(), c.origenPendiente) << envio.toString().toStdString();
            EXPECT_EQ(e.origenesLiberados.size(), c.origenPendiente ? 1 : 0);
        }
    }
}

TEST_F(Elimina, VariosOrigenesEnOtrasSeriesSeDejanYSeDice) {
    articulo("A", 100);
    articulo("B", 100);
    // Two notes numbered 7 name Fact1, and neither is in the invoice's own series, which is empty.
    // A single origin in another series is released, as the table above shows; with two there is
    // no telling which is the right one.
    for (const char* serie : {"X", "Y"})
        guardado(Tipo::Alb, 7, "B", QStringLiteral("Fact1"), QString::fromLatin1(serie));
    guardado(Tipo::Fact, 1, "A");
    const almacen::Eliminado e = almacen::elimina(Tipo::Fact, 1, 2026, QString(""), 1);
    ASSERT_TRUE(e.resultado);
    EXPECT_TRUE(e.origenesLiberados.isEmpty());
    EXPECT_TRUE(e.aviso.contains(QStringLiteral("Alb.7"))) << e.aviso.toStdString();
    // Both notes keep their link, and the notice with their number is what tells the user to look
    // at them.
    EXPECT_EQ(cuenta("GralAlb", "Envio = 'Fact1'"), 2);
    EXPECT_EQ(existencias("A").toDouble(), 96);  // made from delivery notes: their stock stays out
}

TEST_F(Elimina, SoloLaSerieDelDocumentoConSusCobrosYVencimientos) {
    articulo("A", 100);
    // The same number 3 in two series: a deletion that forgot the series in any of its tables
    // would take the rows of B too.
    for (const char* serie : {"", "B"}) {
        documentos::Documento d = documento(Tipo::Alb, 3, {linea("A", "1")}, QString::fromLatin1(serie));
        d.calendario.vencimientos = {{QStringLiteral("01/06/2026"), 5}};
        d.calendario.cobros = {{QStringLiteral("10/05/2026"), QStringLiteral("Caja"), 5}};
        ASSERT_TRUE(guarda(d).resultado);
    }
    ASSERT_TRUE(almacen::elimina(Tipo::Alb, 1, 2026, QString(""), 3).resultado);
    EXPECT_EQ(cuenta("GralAlb"), 1);
    EXPECT_EQ(cuenta("DetAlb", "Serie = 'B'"), 1);
    EXPECT_EQ(cuenta("Vencimientos"), 1);
    EXPECT_EQ(cuenta("Cobros"), 1);
    EXPECT_EQ(cuenta("Cobros", "Serie = 'B'"), 1);
    // Each note took 1 unit, 100 to 98, and the deleted one gave its unit back.
    EXPECT_EQ(existencias("A").toDouble(), 99);
    // The counters are as they were: the number can be used again.
    EXPECT_EQ(contador(QStringLiteral("Alb"), QString("")).toInt(), 3);
}

TEST_F(Elimina, RotulosDeLosEnlaces) {
    struct Caso {
        QVariant envio;
        const char* rotulo;  // "" pending
        const char* ayuda;
        bool abre;
    };
    // A code with no number, Alb, still gets a label but has nothing to open, and Rec has a label
    // but no help text. Null, empty, blank, 0 and an unknown code all count as not passed on.
    const QList<Caso> casos = {
        {QStringLiteral("Fact120"), "Pasado a Fact.120", "Ver Factura 120", true},
        {QStringLiteral("Reps7"), "Pasado a Rep.7", "Ver Reparación 7", true},
        {QStringLiteral("Rec3"), "Pasado a Rec.3", "", false},
        {QStringLiteral("Alb"), "Pasado a Alb.", "Ver Albarán ", false},
        {QStringLiteral("Pres12"), "Pasado a Pres.12", "Ver Presupuesto 12", true},
        // Purchase kinds by their own codes, not by their first letter.
        {QStringLiteral("ACompra5"), "Pasado a ACompra.5", "Ver Albarán de Compra 5", true},
        {QStringLiteral("Ped4"), "Pasado a Ped.4", "Ver Pedido 4", true},
        {QStringLiteral("Compras9"), "Pasado a Compras.9", "Ver Factura de Compra 9", true},
        {QVariant(), "", "", false},
        {QString(""), "", "", false},
        {QStringLiteral("   "), "", "", false},
        {QStringLiteral("0"), "", "", false},
        {QStringLiteral("Xyz4"), "", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.envio.toString().toStdString());
        const std::optional<Enlace> e = enlaces::leeEnvio(c.envio);
        // The first character of an empty label is the zero that ends it, so this expects a link
        // exactly in the cases that have a label.
        EXPECT_EQ(e.has_value(), *c.rotulo != 0);
        if (!e)
            continue;
        const enlaces::Boton b = enlaces::botonDestino(*e);
        EXPECT_EQ(b.rotulo, QString::fromUtf8(c.rotulo));
        EXPECT_EQ(b.ayuda, QString::fromUtf8(c.ayuda));
        EXPECT_EQ(e->abre(), c.abre);
    }
    // The label shortens Reps to Rep., so the kind itself is checked apart from the text shown.
    EXPECT_EQ(enlaces::leeEnvio(QStringLiteral("Reps7"))->tipo, Tipo::Reps);
    EXPECT_EQ(enlaces::leeEnvio(QStringLiteral("ACompra5"))->tipo, Tipo::ACompra);
}

TEST_F(Elimina, CargaDeUnDocumentoGuardado) {
    articulo("A", 100);
    // The second line is empty on purpose: it must be stored and come back in its place, not be
    // dropped.
    documentos::Documento d = documento(Tipo::Alb, 5, {linea("A", "2.5", "4"), linea("", "")});
    // A discount of 0 comes back as an empty text, as the check after loading shows.
    d.lineas[0].descuento = QStringLiteral("0");
    d.cobrado = true;
    d.formaPago = QStringLiteral("Tarjeta");
    d.porcIva = 21;
    // The loaded total for labour is the sum of these two rows, 10.5 + 4.25 = 14.75.
    d.manoObra = {{QStringLiteral("Montaje"), QString(), 1, 10.5, 0, 10.5},
                  {QStringLiteral("Ajuste"), QString(), 1, 4.25, 0, 4.25}};
    ASSERT_TRUE(guarda(d).resultado);
    ejecuta(QStringLiteral("UPDATE GralAlb SET Envio = 'Fact120'"));
    // This budget names note 5 in its Envio, which makes it the note's origin; it sits in another
    // series from the note's.
    guardado(Tipo::Pres, 2, "A", QStringLiteral("Alb5"), QStringLiteral("Otra"));

    const almacen::Carga c = almacen::carga(Tipo::Alb, 1, 2026, QString(""), 5);
    ASSERT_TRUE(c.resultado) << c.resultado.completo().toStdString();
    ASSERT_TRUE(c.encontrado);
    EXPECT_EQ(c.ID_Actual, 5);
    EXPECT_EQ(c.doc.numeroTexto, QStringLiteral("5"));
    EXPECT_EQ(c.doc.fecha, QStringLiteral("10/05/2026"));
    EXPECT_TRUE(c.doc.cobrado);
    EXPECT_EQ(c.doc.formaPago, QStringLiteral("Tarjeta"));
    ASSERT_EQ(c.doc.lineas.size(), 2);
    EXPECT_EQ(c.doc.lineas[0].unidades, QStringLiteral("2.5"));
    EXPECT_EQ(c.doc.lineas[0].descuento, QString());
    EXPECT_EQ(c.doc.lineas[1].codigo, QString());
    ASSERT_EQ(c.doc.manoObra.size(), 2);
    EXPECT_DOUBLE_EQ(c.doc.totales.manoObra, 14.75);
    EXPECT_EQ(c.doc.porcIva, 21);
    ASSERT_TRUE(c.destino);
    EXPECT_EQ(enlaces::botonDestino(*c.destino).rotulo, QStringLiteral("Pasado a Fact.120"));
    // The origin button ignores the series and carries the origin's year.
    ASSERT_TRUE(c.origen);
    EXPECT_EQ(enlaces::botonOrigen(*c.origen).rotulo, QStringLiteral("Origen: Pres.2"));
    EXPECT_EQ(c.origen->ano, 2026);
}

TEST_F(Elimina, LosOrigenesSeBuscanPorIndice) {
    db::Base b = deAno();
    for (const QString& k : {QStringLiteral("Pres"), QStringLiteral("Ticket"), QStringLiteral("Ped")}) {
        QString plan;
        // EXPLAIN QUERY PLAN only describes how SQLite would search and runs nothing, so empty
        // tables are enough. The comparison's collation matters: SQLite uses an index for an
        // equality only when both have the same one.
        for (const db::Fila& f : b.consulta(QStringLiteral("EXPLAIN QUERY PLAN SELECT Numero FROM Gral") + k +
                                                QStringLiteral(" WHERE Envio COLLATE BINARY = ?"),
                                            {QStringLiteral("Fact7")}))
            plan += f.texto(QStringLiteral("detail"));
        // The words must match exactly: an index that also held every column read would be
        // reported as USING COVERING INDEX and fail this check.
        EXPECT_TRUE(plan.contains(QStringLiteral("USING INDEX"))) << plan.toStdString();
    }
}

TEST_F(Elimina, UnNumeroQueNoExisteDaUnDocumentoNuevo) {
    // A number that is not found is not an error: the caller gets a blank document with that
    // number and has to look at encontrado to tell the difference.
    const almacen::Carga c = almacen::carga(Tipo::Fact, 1, 2026, QString(""), 33);
    EXPECT_FALSE(c.encontrado);
    EXPECT_EQ(c.ID_Actual, -1);  // a save then adds it; it never overwrites number 33
    EXPECT_EQ(c.doc.numero, 33);
    EXPECT_EQ(c.doc.fecha, QStringLiteral("10/05/2026"));
    EXPECT_FALSE(c.doc.boImpreso);
    // Previous from number 1: a new document numbered 0.
    EXPECT_EQ(almacen::carga(Tipo::Fact, 1, 2026, QString(""), 0).doc.numero, 0);
}

TEST_F(Elimina, ConsultasConSerie) {
    // Ana and Luis get the same number 12 in two series, so a lookup that ignored the series could
    // return the wrong one.
    documentos::Documento d = documento(Tipo::Fact, 12);
    d.tercero.Nombre = QStringLiteral("Ana");
    d.numeroTexto = QStringLiteral("2605007");
    ASSERT_TRUE(guarda(d).resultado);
    d.tercero.Nombre = QStringLiteral("Luis");
    d.serie = QStringLiteral("B");
    ASSERT_TRUE(guarda(d).resultado);
    // From here the text 2605009 belongs to series B alone, so searching for it in the empty
    // series must find nothing.
    ejecuta(QStringLiteral("UPDATE GralFact SET NumeroT = '2605009' WHERE Serie = 'B'"));
    EXPECT_EQ(almacen::Devuelve_Cliente("Fact", 12, 2026, "B"), QStringLiteral("Luis"));
    EXPECT_EQ(almacen::Devuelve_Cliente("Fact", 12, 2026, ""), QStringLiteral("Ana"));
    // A number not stored and a year with no documents give the same answer, no value, and not an
    // empty name.
    EXPECT_EQ(almacen::Devuelve_Cliente("Fact", 13, 2026, ""), std::nullopt);
    EXPECT_EQ(almacen::Devuelve_Cliente("Fact", 12, 2019, ""), std::nullopt);
    EXPECT_EQ(almacen::Devuelve_Fecha("Fact", 12, 2026, "B")->date(), QDate(2026, 5, 10));
    EXPECT_EQ(almacen::Devuelve_Fecha("Fact", 14, 2026, "B"), std::nullopt);
    EXPECT_TRUE(almacen::Existe_Documento("Fact", 12, "B", 2026));
    EXPECT_FALSE(almacen::Existe_Documento("Fact", 12, "C", 2026));
    EXPECT_EQ(almacen::numeroDeTexto(Tipo::Fact, 2026, "B", "2605009"), 12);
    EXPECT_EQ(almacen::numeroDeTexto(Tipo::Fact, 2026, "", "2605009"), std::nullopt);

    // Series C starts with its counter at 14, and saving number 12, below it, leaves it there; the
    // figures that follow depend on that.
    anadeContador(QStringLiteral("Fact"), QString("C"), 14);
    ASSERT_TRUE(guarda(documento(Tipo::Fact, 12, {}, QStringLiteral("C"))).resultado);
    // The last argument is the number the document already has, or -1 for a new one. A new
    // document cannot take 12, which is in use, and gets 14 + 1 = 15; the document that is already
    // 12 keeps it, and 13 is free and is granted as asked.
    EXPECT_EQ(almacen::Refresca_Numero(Tipo::Fact, 12, "C", 2026, -1), 15);
    EXPECT_EQ(almacen::Refresca_Numero(Tipo::Fact, 12, "C", 2026, 12), 12);
    EXPECT_EQ(almacen::Refresca_Numero(Tipo::Fact, 13, "C", 2026, -1), 13);
    ejecuta(QStringLiteral("UPDATE GralFact SET Numero = 20 WHERE Serie = 'C'"));
    // Taken above the counter: the first free one, which the save takes too.
    EXPECT_EQ(almacen::Refresca_Numero(Tipo::Fact, 20, "C", 2026, -1), 21);
    // The counter has not moved: asking for numbers reserves nothing, and the document at 20 was
    // moved there without touching it.
    EXPECT_EQ(almacen::Siguiente_Numero(Tipo::Fact, "C"), 15);
}

}  // namespace
