// Text numbers and their counter rows, the acceptance checks in their
// order.

#include "tests/documents/almacen_prueba.h"

#include "documents/almacen/aceptacion_documento.h"
#include "documents/numeracion/numeros_texto.h"

namespace {

using documentos::Tipo;

// Follows a text number from its offer to its stored counter, first through direct calls, then
// through a new document and its save, and ends with the checks a document must pass to be
// accepted. An offered number is the period followed by the next counter, padded to at least three
// digits: 2605 and 1 give 2605001. The helpers open the database anew on each call, so the steps
// share the Contadores row and the date set as today, not a handle. The acceptance test stands
// apart and uses no data folder.
class NumerosTexto : public prueba::Almacen {
protected:
    static QString ofrece(int modo) {
        db::Base v = ventas();
        return numerosTexto::Devuelve_Numero_Texto(v, QStringLiteral("FactT"), modo);
    }
    static void guardaTexto(const QString& texto, int modo) {
        db::Base v = ventas();
        ASSERT_TRUE(numerosTexto::Actualiza_Contador_Texto(v, QStringLiteral("FactT"), texto, modo));
    }
    static QString fila() {
        db::Base v = ventas();
        // The marker for no row keeps a missing row apart from one with a zero counter or an empty
        // period.
        const db::Filas f = v.consulta(QStringLiteral("SELECT Contador, Especial FROM Contadores WHERE Nombre_Form = 'FactT'"));
        return f.isEmpty() ? QStringLiteral("<ninguna>")
                           : prueba::textoDe(f.first().valor(0)) + u'|' + prueba::textoDe(f.first().valor(1));
    }
};

TEST_F(NumerosTexto, OfertasYAvances) {
    struct Paso {
        const char* que;
        std::function<void()> antes;
        int modo;
        const char* oferta;
        const char* filaTras;
    };
    // The steps build on one another, since neither the row nor the date is reset between them;
    // moving or dropping one changes what the later ones expect. The first shows that an offer
    // alone creates the row with its period but leaves the counter at 0, so the same number would
    // be offered again until one is saved.
    const QList<Paso> pasos = {
        {"primera vez, mensual", [] {}, 1, "2605001", "0|2605"},
        {"se guarda la oferta", [] { guardaTexto("2605001", 1); }, 1, "2605002", "1|2605"},
        {"se guarda un número tecleado más alto", [] { guardaTexto("2605006", 1); }, 1, "2605007", "6|2605"},
        {"uno más antiguo no lo baja", [] { guardaTexto("2605003", 1); }, 1, "2605007", "6|2605"},
        {"una letra no escribe nada", [] { guardaTexto("26050x9", 1); }, 1, "2605007", "6|2605"},
        {"999 da 1000", [] {
             // Three digits are a minimum width: 999 + 1 gives 1000, and with period 2605 the
             // offer is 26051000. The next step saves that text, and the counter has to compare
             // 1000 with 999 as numbers, because as text 1000 sorts first.
             db::Base v = ventas();
             ASSERT_TRUE(v.ejecuta("UPDATE Contadores SET Contador = 999 WHERE Nombre_Form = 'FactT'"));
         },
         1, "26051000", "999|2605"},
        {"1000 guardado sube por encima de 999", [] { guardaTexto("26051000", 1); }, 1, "26051001", "1000|2605"},
        {"mes nuevo: vuelve a 001", [] { Basico::fijaHoy(QDate(2026, 6, 2)); }, 1, "2606001", "0|2606"},
        {"de mensual a diario", [] {}, 2, "260602001", "0|260602"},
        {"día nuevo", [] { Basico::fijaHoy(QDate(2026, 6, 3)); }, 2, "260603001", "0|260603"},
        {"modo 0: periodo vacío y nada avanza", [] { guardaTexto("5", 0); }, 0, "001", "0|"},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.que);
        p.antes();
        // The offer comes before the row is read because it is the offer that stores a new period
        // and sets the counter back to 0, as in the change from 2605 to 2606.
        EXPECT_EQ(ofrece(p.modo), QString::fromLatin1(p.oferta));
        EXPECT_EQ(fila(), QString::fromLatin1(p.filaTras));
    }
}

TEST_F(NumerosTexto, ElGuardadoAvanzaElContadorDeTexto) {
    // With these settings a new document of this type gets the monthly form of the text number.
    entorno::escribe(QStringLiteral("ConfDocs.ini"), " 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n");
    documentos::Documento d = almacen::nuevo(Tipo::Fact, 1, QString(""));
    EXPECT_EQ(d.numeroTexto, QStringLiteral("2605001"));
    EXPECT_EQ(d.numero, 1);
    d.tercero.Nombre = QStringLiteral("Ana");
    ASSERT_TRUE(guarda(d).resultado);
    // Text number and plain number both move on with the save. Asking for a new document twice
    // gives 2 both times, as a document that isn't saved uses up no number.
    EXPECT_EQ(almacen::nuevo(Tipo::Fact, 1, QString("")).numeroTexto, QStringLiteral("2605002"));
    EXPECT_EQ(almacen::nuevo(Tipo::Fact, 1, QString("")).numero, 2);
}

TEST(Aceptacion, OrdenDeLasComprobaciones) {
    using aceptacion::Rechazo;
    struct Caso {
        const char* que;
        std::function<void(documentos::Documento&)> prepara;
        qint64 id;
        bool permiso;
        Rechazo esperado;
    };
    // Clearing the name leaves the date, the number and the remarks set by the loop, and those
    // three don't count as data.
    auto vacio = [](documentos::Documento& d) { d.tercero.Nombre.clear(); };
    // Missing data is reported before a bad date, and a bad date before a missing permission. The
    // permission matters for a document already stored, such as id 12; with id -1, a new one, its
    // absence is no obstacle.
    const QList<Caso> casos = {
        {"solo fecha y número", vacio, -1, true, Rechazo::SinDatos},
        {"vacío y sin fecha: primero los datos", [&](auto& d) { vacio(d); d.fecha.clear(); }, -1, true, Rechazo::SinDatos},
        {"solo cliente", [](auto&) {}, -1, true, Rechazo::Ninguno},
        {"solo una línea", [&](auto& d) { vacio(d); d.lineas = {documentos::LineaArticulo{}}; }, -1, true, Rechazo::Ninguno},
        {"solo mano de obra", [&](auto& d) { vacio(d); d.manoObra = {{}}; }, -1, true, Rechazo::Ninguno},
        {"solo el número de serie del aparato", [&](auto& d) { vacio(d); d.reparacion.NSerie = "SN"; }, -1, true, Rechazo::Ninguno},
        {"sin fecha", [](auto& d) { d.fecha.clear(); }, -1, true, Rechazo::SinFecha},
        {"31 de febrero", [](auto& d) { d.fecha = "31/02/2026"; }, -1, true, Rechazo::FechaNoValida},
        {"guardado sin el derecho 10", [](auto&) {}, 12, false, Rechazo::SinPermiso},
        {"fecha mala antes que el permiso", [](auto& d) { d.fecha = "x"; }, 12, false, Rechazo::FechaNoValida},
        {"nuevo sin el derecho 10", [](auto&) {}, -1, false, Rechazo::Ninguno},
        {"guardado con el derecho 10", [](auto&) {}, 12, true, Rechazo::Ninguno},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        documentos::Documento d;
        d.fecha = QStringLiteral("10/05/2026");
        d.numero = 3;
        d.observaciones = QStringLiteral("no cuenta");
        d.tercero.Nombre = QStringLiteral("Ana");
        c.prepara(d);
        const aceptacion::Comprobacion r = aceptacion::comprueba(d, c.id, c.permiso);
        EXPECT_EQ(r.rechazo, c.esperado);
    }
    // An untouched document lacks both data and date, so this also fixes which message and which
    // focus the first check gives.
    documentos::Documento d;
    const aceptacion::Comprobacion r = aceptacion::comprueba(d, -1, true);
    EXPECT_EQ(r.texto, QStringLiteral("Ha de introducirse algún dato antes de Aceptar."));
    EXPECT_EQ(r.foco, aceptacion::Foco::Cliente);
}

}  // namespace
