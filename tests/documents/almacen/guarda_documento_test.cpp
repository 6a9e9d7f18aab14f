// The document save: numbering, stock, counters, the party, the payment
// text, a date moved between years, the right to change a stored document
// and a save that fails half-way.

#include "tests/documents/almacen_prueba.h"

#include "core/basico/vencimientos.h"
#include "documents/almacen/enlaces_documento.h"
#include "documents/numeracion/contadores.h"
#include "platform/vb/tecleado.h"
#include "tests/common/modos_prueba.h"

namespace {

using almacen::Guardado;
using documentos::Tipo;

// Adds nothing to its base; it only gives these tests a suite name of their own, so the helpers
// they call (documento, linea, articulo, guarda, cuenta) are inherited.
class Guarda : public prueba::Almacen {};

TEST_F(Guarda, NuevoTomaElPrimerNumeroLibreDeSuSerie) {
    // Fills 7 and 8 in the unnamed series and 9 in series B, so a search that ignored the series
    // would answer 10 below instead of 9.
    for (const auto& [n, serie] : {std::pair{7, ""}, {8, ""}, {9, "B"}})
        ASSERT_TRUE(guarda(documento(Tipo::Fact, n, {}, QString::fromLatin1(serie))).resultado);
    articulo("A1", 10);
    // Asks for 7, which is taken, and carries one line, one labour row and one due date, so each
    // child table has a row whose number can be checked.
    documentos::Documento d = documento(Tipo::Fact, 7, {linea("A1", "2")});
    d.manoObra = {{QStringLiteral("Revisión"), QStringLiteral("Ana"), 1, 20, 0, 20}};
    d.calendario.vencimientos = {{QStringLiteral("10/06/2026"), 20}};
    const Guardado g = guarda(d);
    ASSERT_TRUE(g.resultado) << g.resultado.completo().toStdString();
    EXPECT_EQ(g.numero, 9);  // 7 and 8 are taken in its series; 9 only in another
    // The child rows must carry the number finally given, not the 7 asked for; otherwise they
    // would hang from the other invoice 7.
    EXPECT_EQ(cuenta("DetFact", "Numero = 9 AND Serie = ''"), 1);
    EXPECT_EQ(cuenta("ObraFact", "Numero = 9 AND Serie = ''"), 1);
    EXPECT_EQ(cuenta("Vencimientos", "ID = 9 AND Nombre_Form = 'Fact' AND Serie = ''"), 1);
    // Two headers share the number 9, one per series: a number is unique only within its series.
    EXPECT_EQ(cuenta("GralFact", "Numero = 9"), 2);
    // The counter follows the number given, 9, not the one requested.
    EXPECT_EQ(contador(QStringLiteral("Fact"), QString("")).toInt(), 9);
}

// The free number past runs longer than the few numbers looked up one by
// one: the walk over the index must stop at the first gap of the series,
// step over a number stored twice and over the other series' numbers.
TEST_F(Guarda, NumeroLibreTrasUnaRachaLarga) {
    {
        db::Base b = deAno();
        // Numbers 1 to 60 without 41 leave one gap inside a long run of the unnamed series.
        for (int n = 1; n <= 60; ++n)
            if (n != 41)
                ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO GralFact (Numero, Serie) VALUES (?, '')"), {n}));
        // A second row numbered 30 breaks any walk that expects each index entry to be exactly one
        // above the last.
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO GralFact (Numero, Serie) VALUES (30, '')")));
        // Series B also holds 41, so mixing the series would hide the gap and give 81 instead of
        // 41.
        for (int n = 1; n <= 80; ++n)
            ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO GralFact (Numero, Serie) VALUES (?, 'B')"), {n}));
    }
    struct Caso {
        const char* que;
        qint64 desde;
        // An empty string is a series like any other; nullopt is what asks for a number free in
        // every series.
        std::optional<QString> serie;
        qint64 libre;
    };
    // From 42 the unnamed series is full up to 60, so 61 is free; 70 lies past its end and is
    // taken as it is. Over any series, B fills the gap at 41 and runs on to 80, which gives 81.
    const Caso casos[] = {
        {"desde el 1, la racha entera", 1, QString(""), 41},
        {"desde dentro de la racha", 29, QString(""), 41},
        {"desde el hueco", 41, QString(""), 41},
        {"tras el hueco", 42, QString(""), 61},
        {"libre a la primera", 70, QString(""), 70},
        {"otra serie", 1, QString("B"), 81},
        {"cualquier serie", 1, std::nullopt, 81},
    };
    db::Base b = deAno();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Starts false so that the check below proves the call itself reported success.
        bool ok = false;
        EXPECT_EQ(almacen::numeroLibre(b, QString(), Tipo::Fact, c.serie, c.desde, &ok), c.libre);
        EXPECT_TRUE(ok);
    }
}

TEST_F(Guarda, StockDeLasLineas) {
    struct Caso {
        const char* que;
        Tipo tipo;
        // Goes into the document's Corrector: a save takes sign times units from the stock, so 1
        // sells, -1 buys and 0 leaves it alone.
        int signo;
        QVariant inicial;
        bool controlado;
        QStringList unidades;  // one save per entry, the same document re-saved
        QVariant final;
    };
    // A re-save first gives back what the stored lines took. The purchase note goes 10 + 5 = 15,
    // then 15 - 5 + 3 = 13; the invoice saved twice with 4 goes to 6, back to 10 and to 6 again.
    const QList<Caso> casos = {
        {"factura de 4", Tipo::Fact, 1, 10, true, {"4"}, 6.0},
        {"volver a guardar no cambia nada", Tipo::Fact, 1, 10, true, {"4", "4"}, 6.0},
        {"albarán de compra 5 y luego 3", Tipo::ACompra, -1, 10, true, {"5", "3"}, 13.0},
        {"presupuesto, signo 0", Tipo::Pres, 0, 10, true, {"4"}, 10.0},
        {"factura hecha de albaranes, signo 0", Tipo::Fact, 0, 10, true, {"4"}, 10.0},
        {"artículo sin control de stock", Tipo::Fact, 1, 10, false, {"4"}, 10.0},
        {"existencias nulas cuentan como 0", Tipo::Fact, 1, QVariant(), true, {"4"}, -4.0},
        {"unidades vacías", Tipo::Fact, 1, 10, true, {""}, 10.0},
        {"unidades no numéricas", Tipo::Fact, 1, 10, true, {"abc"}, 10.0},
    };
    // Raised before use, so the cases get S101, S102 and so on. The Null check after the loop
    // looks for S108, the empty units case, so adding or moving cases above that one means
    // changing the code there.
    int n = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const QString codigo = QStringLiteral("S%1").arg(++n);
        articulo(codigo, c.inicial, c.controlado);
        // An id of -1 saves a new document. From the second entry on, the number just saved is
        // passed instead, which turns the save into an edit of that document.
        qint64 id = -1;
        for (const QString& u : c.unidades) {
            documentos::Documento d = documento(c.tipo, n, {linea(codigo, u)});
            d.Corrector = c.signo;
            const Guardado g = guarda(d, id);
            ASSERT_TRUE(g.resultado) << g.resultado.completo().toStdString();
            id = g.numero;
        }
        EXPECT_EQ(existencias(codigo), c.final);
    }
    // An empty units cell is stored as Null.
    EXPECT_FALSE(valor(QStringLiteral("SELECT Cantidad FROM DetFact WHERE CBarras = 'S108'")).isValid());
}

TEST_F(Guarda, UnDocumentoSinLineasDevuelveElStockDeLasQueTenia) {
    articulo("A1", 10);
    const Guardado g = guarda(documento(Tipo::Fact, 1, {linea("A1", "3")}));
    ASSERT_TRUE(g.resultado);
    EXPECT_EQ(existencias("A1").toDouble(), 7);
    // Passing the stored number makes this an edit. With no new lines to take units, only the
    // return of the old 3 is left: 7 + 3 = 10, and the old rows go.
    ASSERT_TRUE(guarda(documento(Tipo::Fact, 1), g.numero).resultado);
    EXPECT_EQ(existencias("A1").toDouble(), 10);
    EXPECT_EQ(cuenta("DetFact"), 0);
}

TEST_F(Guarda, CodigosDePago) {
    struct Caso {
        bool cobrado;
        const char* forma;
        const char* pago;
    };
    // The paid flag is the first character, 1 or 0, and the way of paying follows it directly, so
    // an empty way leaves just the digit.
    for (const Caso& c : {Caso{true, "", "1"}, {false, "Tarjeta", "0Tarjeta"}, {true, "Caja", "1Caja"}, {false, "", "0"}}) {
        SCOPED_TRACE(c.pago);
        EXPECT_EQ(almacen::Codigo_Pago(c.cobrado, QString::fromUtf8(c.forma)), QString::fromUtf8(c.pago));
    }
    struct Lectura {
        QVariant pago;
        almacen::Pago esperado;
    };
    // The reverse of the cases above. Null and empty text have no digit to read and count as
    // unpaid with no way of paying.
    for (const Lectura& l : {Lectura{QStringLiteral("1Tarjeta"), {true, "Tarjeta"}}, {QStringLiteral("0"), {false, ""}},
                             {QStringLiteral("1"), {true, ""}}, {QVariant(), {false, ""}}, {QString(""), {false, ""}}}) {
        SCOPED_TRACE(l.pago.toString().toStdString());
        EXPECT_EQ(almacen::leePago(l.pago), l.esperado);
    }
}

TEST_F(Guarda, ContadoresNuncaBajanYElRMASube) {
    // The counter starts above the number about to be saved, so saving 5 must leave it at 12.
    anadeContador(QStringLiteral("Fact"), QString(""), 12);
    ASSERT_TRUE(guarda(documento(Tipo::Fact, 5)).resultado);
    EXPECT_EQ(contador(QStringLiteral("Fact"), QString("")).toInt(), 12);

    // The first save in a new series makes its row; the others keep theirs.
    ASSERT_TRUE(guarda(documento(Tipo::Fact, 3, {}, QStringLiteral("Z"))).resultado);
    EXPECT_EQ(contador(QStringLiteral("Fact"), QStringLiteral("Z")).toInt(), 3);
    EXPECT_EQ(contador(QStringLiteral("Fact"), QString("")).toInt(), 12);

    // A window opened on a past year never moves the counter.
    ASSERT_TRUE(guarda(documento(Tipo::Fact, 40, {}, QString(""), "01/03/2025"), -1, 2025).resultado);
    EXPECT_EQ(contador(QStringLiteral("Fact"), QString("")).toInt(), 12);
    // A new document dated in a past year, from this year's window, does.
    ASSERT_TRUE(guarda(documento(Tipo::Fact, 41, {}, QString(""), "01/03/2025")).resultado);
    EXPECT_EQ(contador(QStringLiteral("Fact"), QString("")).toInt(), 41);
    // The header went to the file of its date, 2025, although the counter that moved is the one
    // kept for the window's series.
    EXPECT_EQ(cuenta("GralFact", "Numero = 41", {}, 2025), 1);

    // The values run in order on one counter: 100 and 105 raise it, while 90, an empty text and a
    // non-number leave it at 105 without making the save fail.
    for (const auto& [rma, esperado] : {std::pair{"100", 100}, {"105", 105}, {"90", 105}, {"", 105}, {"x", 105}}) {
        // Asks for number 1 on every turn; as these are new documents, each later save moves on to
        // a free number instead of overwriting the first.
        documentos::Documento d = documento(Tipo::Reps, 1);
        d.reparacion.RMA = QString::fromLatin1(rma);
        ASSERT_TRUE(guarda(d).resultado);
        EXPECT_EQ(contador(QStringLiteral("RMA"), QString("")).toInt(), esperado) << rma;
    }
}

TEST_F(Guarda, ElTerceroEscritoSeBuscaPorSuNombre) {
    db::Base v = ventas();
    // The apostrophe would close a quoted SQL text, so the lookup by name works only if the name
    // is bound or escaped.
    ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Nombre, Calle, Tfno1, DNI) VALUES (?, ?, ?, ?)"),
                          {QStringLiteral("Casa O'Brien"), QStringLiteral("Calle Mayor 1"), QStringLiteral("911"),
                           QStringLiteral("X1")}));
    // Suppliers keep their tax number in Cif, while the document stores it in its DNI column; the
    // purchase case checks that crossing.
    ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Proveedores (Proveedor, Calle, Cif) VALUES (?, ?, ?)"),
                          {QStringLiteral("Suministros"), QStringLiteral("Polígono 3"), QStringLiteral("B99")}));
    struct Caso {
        const char* que;
        Tipo tipo;
        QString nombre;
        // The name already applied from the picker. When it equals the typed name, the lookup is
        // skipped and the address in the window is kept, even if it differs from the stored one.
        QString aplicado;
        const char* calle;
        const char* dni;
    };
    const QList<Caso> casos = {
        {"cliente tecleado, con apóstrofo", Tipo::Fact, "Casa O'Brien", "", "Calle Mayor 1", "X1"},
        {"proveedor de una compra: su Cif", Tipo::Compras, "Suministros", "", "Polígono 3", "B99"},
        {"elegido en el localizador: no se vuelve a buscar", Tipo::Fact, "Casa O'Brien", "Casa O'Brien", "Mi calle", ""},
        {"nombre que no existe: lo que tenga la ventana", Tipo::Fact, "Nadie", "", "Mi calle", ""},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        documentos::Documento d = documento(c.tipo, ++n);
        // Empties whatever the helper filled in, so that a DNI in the saved header can only come
        // from the lookup; the two cases without one expect it empty.
        d.tercero = {};
        d.tercero.Nombre = c.nombre;
        // Stands for what the window holds: replaced when the name is looked up and found, kept
        // otherwise.
        d.tercero.Calle = QStringLiteral("Mi calle");
        d.clienteAplicado = c.aplicado;
        const Guardado g = guarda(d);
        ASSERT_TRUE(g.resultado);
        // A table name cannot be a bound parameter, so it is joined from the prefix and the code
        // of the type.
        const QString tabla = QStringLiteral("Gral") + documentos::codigo(c.tipo);
        EXPECT_EQ(valor(QStringLiteral("SELECT Calle FROM ") + tabla + QStringLiteral(" WHERE Numero = ?"), {n}).toString(),
                  QString::fromUtf8(c.calle));
        EXPECT_EQ(valor(QStringLiteral("SELECT DNI FROM ") + tabla + QStringLiteral(" WHERE Numero = ?"), {n}).toString(),
                  QString::fromUtf8(c.dni));
    }
}

TEST_F(Guarda, MonedaDeTrabajo1ConCambio0) {
    // With an exchange rate of 0 the save must still succeed: the second currency's total is 0 in
    // the header, its price is empty text in the line, and the amounts in the first currency are
    // kept.
    Basico::Cambio_Monedas = 0;
    documentos::Documento d = documento(Tipo::Fact, 1, {linea("A1", "2")});
    d.totales.total = 20;
    ASSERT_TRUE(guarda(d).resultado);
    EXPECT_EQ(valor(QStringLiteral("SELECT TotalMon2 FROM GralFact")).toDouble(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT PVPMon2 FROM DetFact")).toString(), QString(""));
    EXPECT_EQ(valor(QStringLiteral("SELECT TotalMon1 FROM DetFact")).toString(), QStringLiteral("20"));
}

TEST_F(Guarda, ElAparatoDelDocumentoEntraEnElRegistro) {
    documentos::Documento d = documento(Tipo::Reps, 1);
    d.reparacion.NSerie = QStringLiteral("SN-1");
    d.reparacion.marca = QStringLiteral("Fagor");
    ASSERT_TRUE(guarda(d).resultado);
    // The second save leaves the customer and the brand empty and adds a model: empty fields must
    // not wipe what the register already knows, while filled ones complete it.
    d.tercero.Nombre.clear();
    d.reparacion.marca.clear();
    d.reparacion.Modelo = QStringLiteral("L-20");
    ASSERT_TRUE(guarda(d, 1).resultado);
    db::Base a = prueba::abre(QStringLiteral("Aparatos.mdb"));
    const db::Filas f = a.consulta(QStringLiteral("SELECT Marca, Modelo, Cliente FROM Aparatos WHERE NSerie = 'SN-1'"));
    // Both saves carry the same serial number, so they must end in one row, not two.
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f.first().texto("Marca"), QStringLiteral("Fagor"));
    EXPECT_EQ(f.first().texto("Modelo"), QStringLiteral("L-20"));
    EXPECT_EQ(f.first().texto("Cliente"), QStringLiteral("Cliente de prueba"));
}

TEST_F(Guarda, CambiarLaFechaDeAnoMueveElDocumento) {
    articulo("A1", 10);
    ASSERT_TRUE(guarda(documento(Tipo::Fact, 4, {linea("A1", "3")})).resultado);
    ASSERT_EQ(existencias("A1").toDouble(), 7);
    // Written straight into the stored row, because the next save gets a document built afresh.
    // Finding the value in 2025 afterwards shows that the move carries over stored columns the
    // caller did not supply.
    ejecuta(QStringLiteral("UPDATE GralFact SET Envio = 'Rec2'"));

    const Guardado g = guarda(documento(Tipo::Fact, 4, {linea("A1", "3")}, QString(""), "20/12/2025"), 4);
    ASSERT_TRUE(g.resultado) << g.resultado.completo().toStdString();
    // The result names the year the document ended in, which the caller needs to go on editing it
    // there.
    EXPECT_EQ(g.ano, 2025);
    EXPECT_EQ(cuenta("GralFact"), 0);
    EXPECT_EQ(cuenta("DetFact"), 0);
    EXPECT_EQ(cuenta("DetFact", "Numero = 4", {}, 2025), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT Envio FROM GralFact"), {}, 2025).toString(), QStringLiteral("Rec2"));
    EXPECT_EQ(existencias("A1").toDouble(), 7);  // taken once

    // Back to 2026 while 2026 holds another number 4 of the series: refused.
    ASSERT_TRUE(guarda(documento(Tipo::Fact, 4)).resultado);
    // Here the window belongs to 2025 and the date to 2026, the move in the other direction. The
    // number is not changed to a free one: an existing document keeps its number or the move is
    // refused.
    const Guardado r = guarda(documento(Tipo::Fact, 4, {linea("A1", "3")}, QString(""), "01/01/2026"), 4, 2025);
    EXPECT_FALSE(r.resultado);
    EXPECT_TRUE(r.resultado.texto.contains(QStringLiteral("ya tiene un documento con el número 4")));
    EXPECT_EQ(cuenta("DetFact", "Numero = 4", {}, 2025), 1);

    // From a year whose file is gone: still never over another document.
    const Guardado sinFichero = guarda(documento(Tipo::Fact, 4, {linea("A1", "9")}), 4, 2019);
    EXPECT_FALSE(sinFichero.resultado);
    // The document 4 now in 2026 was saved without lines, so a count of 0 shows that the line with
    // 9 units did not reach it.
    EXPECT_EQ(cuenta("DetFact", "Numero = 4"), 0);
    EXPECT_EQ(existencias("A1").toDouble(), 7);
}

TEST_F(Guarda, SinElDerecho10NoCambiaUnDocumentoGuardadoPeroSiCreaUnoNuevo) {
    // The second text holds one digit per right; its tenth is 0 here, which withholds the right to
    // change stored documents.
    frmVendedores::iniciaSesion(QStringLiteral("Ana"), QStringLiteral("1111111110"));
    const Guardado nuevo = guarda(documento(Tipo::Fact, 1));
    ASSERT_TRUE(nuevo.resultado);
    const Guardado cambio = guarda(documento(Tipo::Fact, 1), 1);
    EXPECT_FALSE(cambio.resultado);
    EXPECT_EQ(cambio.resultado.texto, almacen::kSinPermiso);
    // Deleting needs the same right as editing and is refused with the same text.
    EXPECT_EQ(almacen::elimina(Tipo::Fact, 1, 2026, QString(""), 1).resultado.texto, almacen::kSinPermiso);
    EXPECT_EQ(cuenta("GralFact"), 1);
    // Only the tenth digit differs from the first session, so the change in outcome comes from
    // that right alone.
    frmVendedores::iniciaSesion(QStringLiteral("Ana"), QStringLiteral("1111111111"));
    EXPECT_TRUE(guarda(documento(Tipo::Fact, 1), 1).resultado);
}

TEST_F(Guarda, FechaQueFaltaONoValida) {
    EXPECT_EQ(guarda(documento(Tipo::Fact, 1, {}, QString(""), "")).resultado.texto, QStringLiteral("La fecha es necesaria."));
    // The text is well formed but February has no day 31, so it gets a different message from the
    // missing date.
    EXPECT_EQ(guarda(documento(Tipo::Fact, 1, {}, QString(""), "31/02/2026")).resultado.texto,
              QStringLiteral("La fecha introducida no es correcta."));
    EXPECT_EQ(cuenta("GralFact"), 0);
}

TEST_F(Guarda, UnAnoSinFicheroSeCreaAlGuardar) {
    // The date decides which year file is written, and the save creates the one for 2027 by
    // itself.
    ASSERT_TRUE(guarda(documento(Tipo::Fact, 1, {}, QString(""), "01/02/2027")).resultado);
    EXPECT_EQ(cuenta("GralFact", {}, {}, 2027), 1);
}

TEST_F(Guarda, SiFallaAMitadNingunFicheroCambia) {
    articulo("A1", 10);
    articulo("A2", 10);
    ASSERT_TRUE(guarda(documento(Tipo::Fact, 1, {linea("A1", "1")})).resultado);
    // The year database refuses writes of lines from here on, as a file
    // turned read-only under the save would: the header, the schedule, the
    // counters and the first line's stock are already written by then.
    ejecuta(QStringLiteral("CREATE TRIGGER solo_lectura BEFORE INSERT ON DetFact "
                           "WHEN NEW.CBarras = 'A2' BEGIN SELECT RAISE(ABORT, 'attempt to write a readonly database'); END"));
    // Turns every row of the three files into one text through newly opened connections, so a
    // single comparison catches a change left in any table, including ones this test does not
    // name.
    auto volcado = [] {
        QString r;
        for (const char* f : {"Ventas.mdb", "2026.mdb", "Aparatos.mdb"}) {
            db::Base b = prueba::abre(QString::fromLatin1(f));
            for (const QString& t : b.tablas())
                for (const db::Fila& fila : b.consulta(QStringLiteral("SELECT * FROM ") + db::comillas(t))) {
                    QStringList v;
                    for (const QVariant& x : fila.valores())
                        v << prueba::textoDe(x);
                    r += t + u':' + v.join(u'|') + u'\n';
                }
        }
        return r;
    };
    const QString antes = volcado();
    // The order of the lines matters: A1 goes through before A2 is refused. A1 stands at 9 after
    // the first save; the edit would return 1 and take 5, leaving 5, and that has to be undone to
    // 9.
    documentos::Documento d = documento(Tipo::Fact, 1, {linea("A1", "5"), linea("A2", "2")});
    // The serial number, the RMA and the payment give the save more to write than lines and stock,
    // so the comparison covers the register and the counters too.
    d.reparacion.NSerie = QStringLiteral("SN-9");
    d.reparacion.RMA = QStringLiteral("500");
    d.calendario.cobros = {{QStringLiteral("10/05/2026"), QStringLiteral("Caja"), 5}};
    // Id 1 edits the stored invoice and -1 creates a new one; both ways must undo everything. The
    // second turn also relies on the first having left the files untouched.
    for (qint64 id : {qint64(1), qint64(-1)}) {
        SCOPED_TRACE(id);
        const Guardado g = guarda(d, id);
        EXPECT_FALSE(g.resultado);
        EXPECT_FALSE(g.resultado.texto.isEmpty());
        // A failed save hands back the caller's sign unchanged, so the window can try again with
        // it.
        EXPECT_EQ(g.Corrector, d.Corrector);
        EXPECT_EQ(volcado(), antes);
    }
}

TEST_F(Guarda, UnNumeroOUnRMAFueraDeRangoNoSeGuarda) {
    anadeContador(QStringLiteral("Fact"), QString(""), 12);
    // 2147483648 is one above the largest signed 32-bit integer and 5000000000 would be cut to
    // another number in 32 bits; the negative values test the lower end.
    for (const qint64 n : {qint64(5000000000), qint64(2147483648), qint64(-1), qint64(-5)}) {
        const Guardado g = guarda(documento(Tipo::Fact, n));
        EXPECT_FALSE(g.resultado) << n;
        EXPECT_EQ(g.resultado.texto, almacen::kNumeroFueraDeRango) << n;
    }
    EXPECT_EQ(cuenta("GralFact"), 0);
    EXPECT_EQ(contador(QStringLiteral("Fact"), QString("")).toInt(), 12) << "the counter never jumps";
    ASSERT_TRUE(guarda(documento(Tipo::Fact, vb::kMaximoNumeroDocumento)).resultado) << "the largest is taken";
    // A new document given no number (0) takes the first free one.
    const Guardado sin = guarda(documento(Tipo::Fact, 0));
    ASSERT_TRUE(sin.resultado);
    // The only invoice stored has the largest number, yet 1 is given: the search looks for the
    // first gap from the bottom and continues neither from the highest number nor from the
    // counter.
    EXPECT_EQ(sin.numero, 1);

    documentos::Documento d = documento(Tipo::Reps, 1);
    // The RMA feeds a counter as well, so a value too large refuses the whole document; the count
    // below shows that no header is left behind.
    d.reparacion.RMA = QStringLiteral("9999999999");
    const Guardado r = guarda(d);
    EXPECT_FALSE(r.resultado);
    EXPECT_EQ(r.resultado.texto, almacen::kRMAFueraDeRango);
    EXPECT_EQ(cuenta("GralReps"), 0);
}

TEST_F(Guarda, LasUnidadesSeGuardanComoNumeroConPunto) {
    articulo("A1", 10);
    // The units are typed with a decimal comma, while the database must receive a number written
    // with a point.
    const Guardado g = guarda(documento(Tipo::Fact, 1, {linea("A1", "2,5"), linea("A1", "5")}));
    ASSERT_TRUE(g.resultado) << g.resultado.completo().toStdString();
    EXPECT_EQ(valor("SELECT group_concat(Cantidad, '|') FROM DetFact WHERE Numero = 1").toString(),
              QStringLiteral("2.5|5"));
    // Stored as the text 2,5 it would be read by SQLite as 2, and the sum would be 7 instead of
    // 7.5.
    EXPECT_DOUBLE_EQ(valor("SELECT SUM(Cantidad) FROM DetFact").toDouble(), 7.5) << "as any SQL reader sums them";
    // 10 - 2.5 - 5 = 2.5, so the stock too uses the full fraction.
    EXPECT_DOUBLE_EQ(existencias("A1").toDouble(), 2.5);
}

TEST_F(Guarda, EditarOBorrarMueveElStockConElSignoConQueSeGuardo) {
    // An invoice made from delivery notes takes no stock (sign 0) ...
    articulo("A1", 10);
    documentos::Documento d = documento(Tipo::Fact, 1, {linea("A1", "5")});
    // This sign is stored with the header at the first save and governs later edits and the
    // deletion, whatever sign the caller passes then.
    d.Corrector = 0;
    const Guardado g = guarda(d);
    ASSERT_TRUE(g.resultado);
    EXPECT_DOUBLE_EQ(existencias("A1").toDouble(), 10);
    // ... and opened again from the menu (sign 1) and edited to 3, it still moves none.
    d.Corrector = 1;
    // With the caller's sign 1 the edit would return 5 units that were not taken and then take 3,
    // leaving 12 instead of 10.
    d.lineas = {linea("A1", "3")};
    ASSERT_TRUE(guarda(d, g.numero).resultado);
    EXPECT_DOUBLE_EQ(existencias("A1").toDouble(), 10) << "no phantom units come back";
    // The edit passed 1, but the header keeps its 0; replacing it would make the next edit or
    // deletion move stock.
    EXPECT_EQ(valor("SELECT Signo FROM GralFact WHERE Numero = 1").toInt(), 0);
    // The second argument is the opener's sign, 1. It gives way to the stored 0; otherwise the 3
    // units would come back and leave 13.
    ASSERT_TRUE(almacen::elimina(Tipo::Fact, 1, 2026, QString(""), g.numero).resultado);
    EXPECT_DOUBLE_EQ(existencias("A1").toDouble(), 10) << "nor on deleting it";

    // A header saved before the sign was kept moves by the opener's.
    const Guardado v = guarda(documento(Tipo::Fact, 2, {linea("A1", "4")}));
    ASSERT_TRUE(v.resultado);
    // With no stored sign, the 1 passed to the deletion is used: the save left 10 - 4 = 6 and
    // deleting brings back 4.
    ejecuta("UPDATE GralFact SET Signo = NULL WHERE Numero = 2");
    ASSERT_TRUE(almacen::elimina(Tipo::Fact, 1, 2026, QString(""), v.numero).resultado);
    EXPECT_DOUBLE_EQ(existencias("A1").toDouble(), 10);
}

TEST_F(Guarda, ElEnlaceAUnDocumentoPosteriorLlevaASuAnoYSerie) {
    // Delivery note of 2025 passed into invoice 3 of 2026, series "B"; 2025
    // has an invoice 3 of its own, older than the note.
    ASSERT_TRUE(guarda(documento(Tipo::Fact, 3, {}, QString(""), "01/02/2025"), -1, 2025).resultado);
    ASSERT_TRUE(guarda(documento(Tipo::Fact, 3, {}, QStringLiteral("B"), "10/01/2026")).resultado);
    // The link text holds only a type and a number, so year and series have to be found by
    // ubicaDestino from the note's own year and date.
    std::optional<enlaces::Enlace> e = enlaces::leeEnvio(QStringLiteral("Fact3"));
    ASSERT_TRUE(e);
    // The note is dated 10/11/2025. Invoice 3 of 2025 is from February, before the note, so it
    // cannot contain it; the search moves on to 2026 and takes the series from the invoice found
    // there.
    ASSERT_TRUE(enlaces::ubicaDestino(*e, 2025, QStringLiteral("10/11/2025")));
    EXPECT_EQ(e->ano, 2026);
    EXPECT_EQ(e->serie, QStringLiteral("B"));
    // A note older than both finds the 2025 invoice.
    e = enlaces::leeEnvio(QStringLiteral("Fact3"));
    ASSERT_TRUE(enlaces::ubicaDestino(*e, 2025, QStringLiteral("15/01/2025")));
    EXPECT_EQ(e->ano, 2025);
    // No such invoice anywhere: nothing changes.
    e = enlaces::leeEnvio(QStringLiteral("Fact9"));
    EXPECT_FALSE(enlaces::ubicaDestino(*e, 2025, QStringLiteral("10/11/2025")));
    // The year stays at 0, the value it has while the target is not located, so a failed search
    // leaves no half-filled link.
    EXPECT_EQ(e->ano, 0);
}

TEST_F(Guarda, UnDocumentoLeidoEnParteNoSeMuestraComoGuardado) {
    articulo("A1", 10);
    const Guardado g = guarda(documento(Tipo::Fact, 4, {linea("A1", "3")}));
    ASSERT_TRUE(g.resultado);
    // Shows that the document loads while its tables are in place, so the failures below come from
    // the renamed table.
    ASSERT_TRUE(almacen::carga(Tipo::Fact, 1, 2026, QString(""), 4).encontrado);
    for (const char* tabla : {"DetFact", "ObraFact"}) {
        SCOPED_TRACE(tabla);
        // With the table renamed, the header can still be read but one of its parts cannot, which
        // is the partial read being tested.
        ejecuta(QStringLiteral("ALTER TABLE %1 RENAME TO Apartada").arg(QLatin1String(tabla)));
        const almacen::Carga c = almacen::carga(Tipo::Fact, 1, 2026, QString(""), 4);
        EXPECT_FALSE(c.resultado);
        EXPECT_TRUE(c.resultado.texto.startsWith(almacen::kLeidoEnParte)) << c.resultado.texto.toStdString();
        EXPECT_FALSE(c.encontrado) << "never shown as stored";
        // -1 is the id of a new document, so a partly read one is not tied to the stored row,
        // where saving it would replace lines that were not read.
        EXPECT_EQ(c.ID_Actual, -1);
        // Puts the name back before the next turn, so that one table at a time is missing and the
        // count at the end can read the lines.
        ejecuta(QStringLiteral("ALTER TABLE Apartada RENAME TO %1").arg(QLatin1String(tabla)));
    }
    EXPECT_DOUBLE_EQ(existencias("A1").toDouble(), 7);
    EXPECT_EQ(cuenta("DetFact", "Numero = 4"), 1);
}

// A unit of work spans several files: when the year's file is read-only
// the save says which file it could not write, and nothing changes.
TEST_F(Guarda, UnAnoDeSoloLecturaSeNombraYNoSeGuardaNada) {
    ASSERT_TRUE(guarda(documento(Tipo::Fact, 1, {})).resultado);
    const QString ano = prueba::ruta(QStringLiteral("2026.mdb"));
    // Fingerprints of both files are taken after the first save, because a refused unit must leave
    // the master file as it was, not only the read-only one.
    const QByteArray antes = prueba::huella(QStringLiteral("2026.mdb"));
    const QByteArray ventas = prueba::huella(QStringLiteral("Ventas.mdb"));
    // Declared outside the block so that the result is checked once the guard has gone and the
    // file can be written again.
    Guardado g;
    {
        const prueba::SoloLectura protege(ano);
        // Some accounts can write a file despite its read-only mark; the save would then succeed
        // and the test would prove nothing, so it is skipped.
        if (!protege.hecho())
            GTEST_SKIP() << "this file system cannot make a file read-only for this account";
        g = guarda(documento(Tipo::Fact, 2, {}));
    }
    EXPECT_FALSE(g.resultado);
    EXPECT_TRUE(g.resultado.texto.contains(ano)) << g.resultado.texto.toStdString();
    EXPECT_TRUE(g.resultado.texto.contains(QStringLiteral("sólo lectura"))) << g.resultado.texto.toStdString();
    EXPECT_EQ(prueba::huella(QStringLiteral("2026.mdb")), antes);
    EXPECT_EQ(prueba::huella(QStringLiteral("Ventas.mdb")), ventas);
}

}  // namespace

namespace {

// Documents made from others are saved inside the caller's unit: two new
// documents of two years and a row of the caller's own commit together, or
// nothing of them stays when the unit ends without committing.
TEST_F(Guarda, NuevosDentroDeLaUnidadDelQueLlama) {
    articulo("U1", 10);
    const documentos::Documento a = documento(Tipo::Fact, 5, {linea("U1", "2")});
    const documentos::Documento b = documento(Tipo::Alb, 3, {linea("U1", "1")}, QString(""), "03/02/2025");
    // The turn without a commit comes first on purpose: it must leave nothing, so the second finds
    // numbers 5 and 3 free and the stock at 10. The other way round, the numbers would already be
    // taken.
    for (const bool confirma : {false, true}) {
        SCOPED_TRACE(confirma ? "confirmada" : "sin confirmar");
        QList<Basico::UnidadTrabajo::Adjunto> adjuntos;
        ASSERT_TRUE(almacen::adjuntosNuevo(a, &adjuntos));
        ASSERT_TRUE(almacen::adjuntosNuevo(b, &adjuntos));
        ASSERT_TRUE(almacen::adjuntosNuevo(a, &adjuntos));  // the same year is attached once
        ASSERT_EQ(adjuntos.size(), 2);
        Guardado ga, gb;
        {
            // The inner block ends the unit. Unless confirma ran, leaving it discards both
            // documents and the caller's update together.
            Basico::UnidadTrabajo u(adjuntos);
            ASSERT_TRUE(u.activa()) << u.inicio().completo().toStdString();
            // Both saves write through the caller's connection and do not commit, so they stand or
            // fall with the rest of the unit.
            ga = almacen::guardaNuevoEn(u.base(), a);
            gb = almacen::guardaNuevoEn(u.base(), b);
            ASSERT_TRUE(ga.resultado) << ga.resultado.completo().toStdString();
            ASSERT_TRUE(gb.resultado) << gb.resultado.completo().toStdString();
            // The caller's own statement reaches the year file through its attached name, a2026,
            // and uses the numbers just given, before anything is committed.
            ASSERT_TRUE(u.base().ejecuta(QStringLiteral("UPDATE a2026.GralFact SET Envio = ? WHERE Numero = ?"),
                                         {QStringLiteral("Alb%1").arg(gb.numero), ga.numero}));
            if (confirma)
                ASSERT_TRUE(u.confirma());
        }
        // The numbers and years are reported in both turns, so a result that reads as a success is
        // not proof of a stored document until the unit commits.
        EXPECT_EQ(ga.numero, 5);
        EXPECT_EQ(ga.ano, 2026);
        EXPECT_EQ(gb.ano, 2025);
        EXPECT_EQ(cuenta("GralFact", "Numero = 5 AND Envio = 'Alb3'"), confirma ? 1 : 0);
        EXPECT_EQ(cuenta("GralAlb", "Numero = 3", {}, 2025), confirma ? 1 : 0);
        // 10 - 2 - 1 = 7 when committed: documents of two years draw on the one stock in the
        // master file.
        EXPECT_EQ(existencias("U1"), confirma ? 7.0 : 10.0);
    }
    // What the caller's unit cannot take is answered before it writes.
    documentos::Documento mala = a;
    // The year to attach comes from the date, so an impossible date is refused here and the list
    // stays empty, before any unit is opened.
    mala.fecha = QStringLiteral("31/02/2026");
    QList<Basico::UnidadTrabajo::Adjunto> adjuntos;
    EXPECT_FALSE(almacen::adjuntosNuevo(mala, &adjuntos));
    EXPECT_TRUE(adjuntos.isEmpty());
}

}  // namespace
