/*
 * Runs Basico::Comprueba_Bases on a scratch data folder and checks which databases it makes and
 * what it asks or tells the user. The date is fixed at 2 January 2027, so a missing 2027.mdb is
 * what makes a run the start of a new year. The tests steer a run by deleting files, filling
 * Contadores and queuing dialog answers, then read back the counters and the recorded dialogs.
 * That record carries over from one run to the next, so it is reset before a run whose dialogs are
 * counted.
 */
#include "tests/core/datos_prueba.h"

#include "core/datos/actualiza.h"
#include "core/datos/comprueba_bases.h"
#include "platform/ui/dialogos_guion.h"
#include "tests/common/modos_prueba.h"

namespace {

using prueba::CarpetaDatos;

class CompruebaBases : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        prueba::copiaPlantilla();
        // Without a fixed day the name 2027.mdb expected below would hold in one year only. It is
        // set before the databases are made and brought up to date.
        Basico::fijaHoy(QDate(2027, 1, 2));
        ASSERT_TRUE(Basico::aseguraVentas());
        esquema::Actualiza();
    }
    // Replaces the whole table, one row per value. Rows go in list order, so rowid order in
    // leeContadores gives the values back in the order they were passed.
    void contadores(const QList<int>& valores) {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        EXPECT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Contadores")));
        int i = 0;
        for (int c : valores)
            EXPECT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Contadores (Nombre_Form, Contador, Serie) VALUES (?, ?, ?)"),
                      {QStringLiteral("K%1").arg(i++), c, QStringLiteral("A")}));
    }
    QStringList leeContadores() {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        return prueba::textos(v, QStringLiteral("SELECT Contador FROM Contadores ORDER BY rowid"));
    }
};

const QString kPregunta = QString::fromUtf8(Basico::kPreguntaAnoNuevo);
const QString kAviso = QString::fromUtf8(Basico::kAvisoContadores);

// The question depends on the first counter alone: {5, 0, 7} asks, while {0, 9} does not, although
// its second counter is 9. With period numbering {5, 7} goes to zero unasked.
TEST_F(CompruebaBases, AnoNuevo_LaPreguntaDecideSiLosContadoresVuelvenACero) {
    struct Caso {
        const char* que;
        QList<int> antes;
        int numeracion;            // 0 plain numbers, else with a period prefix
        std::optional<bool> respuesta;  // none: no question expected
        QStringList despues;
        bool aviso;
    };
    const Caso casos[] = {
        {"answered Yes", {5, 0, 7}, 0, true, {"0", "0", "0"}, false},
        {"answered No", {5, 0, 7}, 0, false, {"5", "0", "7"}, true},
        {"period numbering: no question", {5, 7}, 1, std::nullopt, {"0", "0"}, false},
        {"first counter at zero", {0, 9}, 0, std::nullopt, {"0", "9"}, false},
    };
    for (const Caso& c : casos) {
        // The previous case made this file. Left there, the next run would not be a new year and
        // nothing would be asked or reset.
        QFile::remove(prueba::ruta(QStringLiteral("2027.mdb")));
        contadores(c.antes);
        auto& d = entorno::dialogos();
        d.reinicia();
        if (c.respuesta)
            d.responde(*c.respuesta);
        int vecesModo = 0;
        Basico::Comprueba_Bases([&] {
            ++vecesModo;
            return c.numeracion;
        });
        EXPECT_EQ(leeContadores(), c.despues) << c.que;
        EXPECT_EQ(d.seMostro(kPregunta), c.respuesta.has_value()) << c.que;
        EXPECT_EQ(d.seMostro(kAviso), c.aviso) << c.que;
        // Zero pending means the queued answer was really taken by a question.
        EXPECT_EQ(d.pendientes(), 0) << c.que;
        EXPECT_TRUE(Basico::existeEnDatos(QStringLiteral("2027.mdb"))) << c.que;
        if (c.respuesta) {
            const auto preguntas = d.de(ui::Clase::Pregunta);
            ASSERT_EQ(preguntas.size(), 1u);
            EXPECT_EQ(preguntas[0].titulo, QStringLiteral("Atención"));
            EXPECT_EQ(preguntas[0].icono, ui::Icono::Pregunta);
        }
        if (c.aviso) {
            const auto avisos = d.de(ui::Clase::Mensaje);
            ASSERT_EQ(avisos.size(), 1u);
            EXPECT_EQ(avisos[0].icono, ui::Icono::Ninguno);
        }
    }
}

TEST_F(CompruebaBases, AnoQueYaExiste_NadaSePreguntaYLasPequenasSeCrean) {
    // A counter of 5 would raise the question in a new year, so the silence of the second run
    // comes from 2027.mdb being there.
    contadores({5});
    Basico::Comprueba_Bases();  // makes 2027.mdb and asks
    entorno::dialogos().reinicia();
    QFile::remove(prueba::ruta(QStringLiteral("CPostal.mdb")));
    QFile::remove(prueba::ruta(QStringLiteral("Aparatos.mdb")));

    Basico::Comprueba_Bases([] {
        ADD_FAILURE() << "the numbering mode is not read when the year's database exists";
        return 0;
    });
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
    EXPECT_EQ(leeContadores(), QStringList{"5"});
    EXPECT_TRUE(Basico::existeEnDatos(QStringLiteral("CPostal.mdb")));
    EXPECT_TRUE(Basico::existeEnDatos(QStringLiteral("Aparatos.mdb")));
}

// The database made at the first start of a year holds at once what saves
// need, not only the older column set.
TEST_F(CompruebaBases, BaseDelAnoNuevo_TieneYaElEsquemaCompleto) {
    // A first counter at zero keeps the question away, so no answer has to be queued.
    contadores({0});
    Basico::Comprueba_Bases();
    db::Base b = prueba::abre(QStringLiteral("2027.mdb"));
    EXPECT_EQ(prueba::faltan(b, prueba::esquemaCompletoAno()), QStringList());
}

TEST_F(CompruebaBases, SinPlantilla_SeHaceDeNuevoYLasBasesSeCrean) {
    contadores({0});
    QFile::remove(prueba::ruta(QStringLiteral("Blanco.mdb")));
    Basico::Comprueba_Bases();
    EXPECT_TRUE(entorno::dialogos().llamadas().empty()) << entorno::dialogos().textos().join(" | ").toStdString();
    for (const char* f : {"2027.mdb", "CPostal.mdb", "Aparatos.mdb"})
        EXPECT_TRUE(Basico::existeEnDatos(QString::fromUtf8(f))) << f;
    // An empty SQLite file, as shipped.
    db::Base plantilla = prueba::abre(QStringLiteral("Blanco.mdb"));
    ASSERT_TRUE(plantilla.estaAbierta());
    EXPECT_TRUE(plantilla.tablas().isEmpty());
    EXPECT_EQ(plantilla.consultaValor(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
}

TEST_F(CompruebaBases, DiscoLleno_CadaBaseQueNoSePudoCrearSeDiceConSuNombre) {
    contadores({5});
    struct Caso {
        const char* que;
        bool sinPlantilla;
    };
    // The order matters: the template deleted in the second round is not put back.
    for (const Caso& c : {Caso{"template there", false}, Caso{"template missing too", true}}) {
        SCOPED_TRACE(c.que);
        if (c.sinPlantilla)
            QFile::remove(prueba::ruta(QStringLiteral("Blanco.mdb")));
        for (const char* f : {"2027.mdb", "CPostal.mdb", "Aparatos.mdb"})
            QFile::remove(prueba::ruta(QString::fromUtf8(f)));
        const QStringList antes = prueba::ficheros();
        entorno::dialogos().reinicia();
        {
            // Not even the template's 4096 bytes fit.
            const prueba::LimiteFicheros lleno(1024);
            // Only this call runs under the limit, as lleno is destroyed at the closing brace,
            // before the folder is listed again.
            Basico::Comprueba_Bases();
        }
        const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
        // Three failures give one message that names all three paths, not one message each.
        ASSERT_EQ(mensajes.size(), 1u) << entorno::dialogos().textos().join(" | ").toStdString();
        EXPECT_EQ(mensajes[0].icono, ui::Icono::Error);
        for (const char* f : {"2027.mdb", "CPostal.mdb", "Aparatos.mdb"})
            EXPECT_TRUE(mensajes[0].texto.contains(prueba::ruta(QString::fromUtf8(f)))) << mensajes[0].texto.toStdString();
        EXPECT_TRUE(mensajes[0].texto.contains(QStringLiteral("espacio libre en el disco")));
        // Nothing half made is left, and no new year was seen.
        EXPECT_EQ(prueba::ficheros(), antes);
        // The counter is 5, so a year counted as new would have asked. A database that could not
        // be made must not reset the numbering.
        EXPECT_FALSE(entorno::dialogos().seMostro(kPregunta));
    }
}

}  // namespace
