/*
 * Runs the copy of a database onto numbered disks, and its restore, without hardware: the drive is
 * a folder "A", and each disk a folder "discoN" whose files are moved or copied in and out. Every
 * test queues the dialog answers first and then calls the `disquetes` function, which uses them up
 * in order. An answer given as a lambda runs while its prompt is up, and that is where disks are
 * swapped. Checks then read the disk folders, the database file and the recorded dialogs.
 */
#include "tests/core/datos_prueba.h"

#include "core/datos/disquetes.h"
#include "core/datos/particion.h"
#include "platform/ui/dialogos_guion.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

using prueba::CarpetaDatos;
using ui::Clase;
using ui::Icono;

// The same `n` and `semilla` give the same bytes on each run, so a failure can be repeated. Tests
// use different seeds for the old and the new content, so one cannot pass for the other. The array
// may start uninitialized because the loop writes every byte.
QByteArray bytesDisquetes(qsizetype n, quint32 semilla) {
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator g(semilla);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(g.bounded(256));
    return b;
}

// A file that cannot be opened reads as empty, so a comparison with non-empty content fails, but
// an empty file and an absent one look alike here.
QByteArray leeDisquetes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Earlier content is truncated. The folder must exist already, and a failed ASSERT leaves only
// this helper: the calling test goes on.
void escribeDisquetes(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

// A drive (a folder) and the disks the user puts in and takes out of it.
class Disquetes : public CarpetaDatos {
protected:
    void SetUp() override {
        // The base goes first, so that the program folder and the run state are reset before the
        // drive is made.
        CarpetaDatos::SetUp();
        unidad = prueba::ruta(QStringLiteral("A"));
        QDir().mkpath(unidad);
    }

    // Gives the path only; the folder exists once `retira` or the test itself has made it.
    QString disco(int n) const { return prueba::ruta(QStringLiteral("disco%1").arg(n)); }

    // What is in the drive goes to disk n's folder; the drive is left empty.
    void retira(int n) {
        QDir().mkpath(disco(n));
        for (const QString& f : QDir(unidad).entryList(QDir::Files)) {
            // `QFile::rename` does not overwrite, so a file of that name left on the disk has to
            // go first.
            QFile::remove(QDir(disco(n)).filePath(f));
            QFile::rename(QDir(unidad).filePath(f), QDir(disco(n)).filePath(f));
        }
    }
    // Disk n into the (emptied) drive.
    void inserta(int n) {
        for (const QString& f : QDir(unidad).entryList(QDir::Files))
            QFile::remove(QDir(unidad).filePath(f));
        // Copied, not moved, so the disk keeps its files and can be put in again. `QFile::copy`
        // will not overwrite either, which is one more reason to empty the drive first.
        for (const QString& f : QDir(disco(n)).entryList(QDir::Files))
            QFile::copy(QDir(disco(n)).filePath(f), QDir(unidad).filePath(f));
    }

    // Copies `datos` out as Ventas.mdb on blank disks, answering every prompt.
    void copiaFuera(const QByteArray& datos, int partes) {
        // `partes` must equal the number of disks the copy asks for, as one answer is queued for
        // each. The plain `true` accepts the opening question.
        escribeDisquetes(prueba::ruta(QStringLiteral("Ventas.mdb")), datos);
        auto& d = entorno::dialogos();
        d.responde(true);
        for (int i = 1; i <= partes; ++i)
            d.respondeCon([this, i] {
                // The prompt for disk i is the moment when disk i - 1 is complete, so it is taken
                // out here.
                if (i > 1)
                    retira(i - 1);
                return QVariant(true);
            });
        disquetes::frmDir_GrabaBase(unidad);
        // No prompt follows the last disk, so it is taken out after the call. The reset then keeps
        // these dialogs out of what the restore tests count.
        retira(partes);
        d.reinicia();
    }

    // Texts of the accept/cancel prompts in the order shown, which tells which disks were asked
    // for and how often.
    QStringList modales() const {
        QStringList r;
        for (const ui::Llamada& l : entorno::dialogos().de(Clase::AceptarCancelar))
            r.append(l.texto);
        return r;
    }

    QString unidad;
};

TEST_F(Disquetes, CopiaFuera_UnaParteYNumPartesPorDisco) {
    const QByteArray datos = bytesDisquetes(2500000, 1);
    escribeDisquetes(prueba::ruta(QStringLiteral("Ventas.mdb")), datos);
    auto& d = entorno::dialogos();
    d.responde(true);
    for (int i = 1; i <= 3; ++i)
        d.respondeCon([this, i] {
            if (i > 1)
                retira(i - 1);
            return QVariant(true);
        });
    disquetes::frmDir_GrabaBase(unidad);
    retira(3);

    const auto preguntas = d.de(Clase::Pregunta);
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0].texto, QStringLiteral("Asegúrese de disponer de 3 diskette(s) vacíos. ¿Continuar?"));
    EXPECT_EQ(modales(), (QStringList{"Introduzca el diskette 1", "Introduzca el diskette 2", "Introduzca el diskette 3"}));
    // 2,500,000 bytes fill two parts of 1,000,000 and leave 500,000 for the third.
    const qint64 tamanos[] = {1000000, 1000000, 500000};
    QByteArray unidas;
    for (int i = 1; i <= 3; ++i) {
        const QDir disco_(disco(i));
        EXPECT_EQ(disco_.entryList(QDir::Files), (QStringList{QStringLiteral("%1.par").arg(i), "Num_Parts"})) << i;
        const QByteArray parte = leeDisquetes(disco_.filePath(QStringLiteral("%1.par").arg(i)));
        EXPECT_EQ(parte.size(), tamanos[i - 1]);
        unidas += parte;
        // Each disk carries the same label: the total of parts, then "Gral" for the master
        // database, where a year copy has its year.
        EXPECT_EQ(leeDisquetes(disco_.filePath(QStringLiteral("Num_Parts"))), QByteArray(" 3 \r\nGral\r\n"));
    }
    EXPECT_EQ(unidas, datos);
    EXPECT_TRUE(d.seMostro(QStringLiteral("La Base de Datos Actual, fue copiada correctamente.")));
}

TEST_F(Disquetes, CopiaFuera_NoOCancelarTerminanConElMensajeDeFallo) {
    escribeDisquetes(prueba::ruta(QStringLiteral("2015.mdb")), bytesDisquetes(1000000, 2));  // two parts, the second empty
    auto& d = entorno::dialogos();
    d.responde(false);
    disquetes::frmDir_Copiar(unidad, 2015);
    EXPECT_EQ(d.de(Clase::Pregunta)[0].texto, QStringLiteral("Asegúrese de disponer de 2 diskette(s) vacíos. ¿Continuar?"));
    EXPECT_TRUE(QDir(unidad).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(d.seMostro(QStringLiteral("No se copió correctamente el año seleccionado.")));
    // Clears the refused run, so that the indexes and counts below refer to the second one alone.
    d.reinicia();

    // One answer for the opening question and one for disk 1; the lambda then meets the prompt for
    // disk 2.
    d.responde(true);
    d.responde(true);
    d.respondeCon([this] {
        retira(1);
        return QVariant(false);  // Cancel at disk 2
    });
    disquetes::frmDir_Copiar(unidad, 2015);
    // Disk 1 was written before the cancel, and its label already gives the full count of 2.
    EXPECT_EQ(leeDisquetes(QDir(disco(1)).filePath(QStringLiteral("Num_Parts"))), QByteArray(" 2 \r\n2015\r\n"));
    EXPECT_EQ(d.de(Clase::AceptarCancelar)[0].texto, QStringLiteral("Introduzca el diskette 1"));
    const auto mensajes = d.de(Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].texto, QStringLiteral("No se copió correctamente el año seleccionado."));
    EXPECT_EQ(mensajes[0].icono, Icono::Error);
}

TEST_F(Disquetes, CopiaFuera_UnFalloEnElUltimoDiscoSeAvisaYNoComoExito) {
    escribeDisquetes(prueba::ruta(QStringLiteral("2015.mdb")), bytesDisquetes(10, 3));
    auto& d = entorno::dialogos();
    d.responde(true);
    d.respondeCon([this] {
        // The drive is gone when the part is written.
        QDir(unidad).removeRecursively();
        // With a plain file under the drive's name, no part can be created below that path.
        escribeDisquetes(unidad, "no es una carpeta");
        return QVariant(true);
    });
    disquetes::frmDir_Copiar(unidad, 2015);
    EXPECT_FALSE(d.seMostro(QStringLiteral("El año seleccionado, fue copiado correctamente.")));
    const auto mensajes = d.de(Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    // A write failure is told without icon and under the program's title, unlike the error icon
    // shown after a cancel.
    EXPECT_EQ(mensajes[0].icono, Icono::Ninguno);
    EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Ostrevane"));
}

TEST_F(Disquetes, Restaura_JuntaLasPartesDeCadaDisco) {
    const QByteArray datos = bytesDisquetes(2500000, 4);
    copiaFuera(datos, 3);
    // Were the old file written over without being cut, its last 500,000 bytes would remain and
    // the comparison would fail.
    escribeDisquetes(prueba::ruta(QStringLiteral("Ventas.mdb")), bytesDisquetes(3000000, 5));  // larger, to be replaced
    // No part may be lying in the data folder beforehand, so the joined bytes have to come from
    // the disks.
    for (int i = 1; i <= 3; ++i)
        QFile::remove(prueba::ruta(Particion::nombreParte(i)));

    auto& d = entorno::dialogos();
    d.respondeCon([this] {
        inserta(1);
        return QVariant(true);
    });
    for (int i = 2; i <= 3; ++i)
        d.respondeCon([this, i] {
            inserta(i);
            return QVariant(true);
        });
    disquetes::frmDir_RestauraBase(unidad);
    // The first disk, once in, is not asked for again.
    EXPECT_EQ(modales(), (QStringList{"Introduzca el diskette nº 1", "Introduzca el diskette nº 2",
                                      "Introduzca el diskette nº 3"}));
    EXPECT_EQ(leeDisquetes(prueba::ruta(QStringLiteral("Ventas.mdb"))), datos);
    EXPECT_TRUE(d.seMostro(QStringLiteral("La Base de Datos Actual, fue restaurada correctamente.")));
}

TEST_F(Disquetes, Restaura_UnDiscoDeOtraCopiaNoPasaYCancelarNoTocaLaBase) {
    // A year copy in the drive while the master database is expected.
    QDir().mkpath(disco(1));
    escribeDisquetes(QDir(disco(1)).filePath(QStringLiteral("1.par")), "parte");
    escribeDisquetes(QDir(disco(1)).filePath(QStringLiteral("Num_Parts")), " 1 \r\n2015\r\n");
    inserta(1);
    escribeDisquetes(prueba::ruta(QStringLiteral("Ventas.mdb")), "la base de siempre");

    auto& d = entorno::dialogos();
    // Twice the disk is accepted, and twice its "2015" label, where "Gral" is expected, brings
    // back the prompt for disk 1. The third answer cancels.
    d.responde(true);
    d.responde(true);
    d.responde(false);
    disquetes::frmDir_RestauraBase(unidad);
    EXPECT_EQ(modales(), (QStringList{"Introduzca el diskette nº 1", "Introduzca el diskette nº 1",
                                      "Introduzca el diskette nº 1"}));
    EXPECT_EQ(leeDisquetes(prueba::ruta(QStringLiteral("Ventas.mdb"))), QByteArray("la base de siempre"));
    EXPECT_TRUE(d.seMostro(QStringLiteral("No se restauró correctamente la base.")));
}

// A count of parts no copy writes (none, or a billion): the disk is said
// and taken for no disk of this set, so no billion disks are asked for.
TEST_F(Disquetes, Restaura_UnNumPartsDanadoSeDiceYElDiscoNoPasa) {
    const struct {
        const char* numParts;
        const char* aviso;
    } casos[] = {
        {" 1000000000 \r\nGral\r\n",
         "El fichero Num_Parts, elemento 1 (Partes): «1000000000» ha de estar entre 1 y 32767."},
        {" 0 \r\nGral\r\n", "El fichero Num_Parts, elemento 1 (Partes): «0» ha de estar entre 1 y 32767."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numParts);
        // Both cases share one test folder, so the disk is rebuilt and the dialogs are reset
        // before each.
        QDir(disco(1)).removeRecursively();
        QDir().mkpath(disco(1));
        escribeDisquetes(QDir(disco(1)).filePath(QStringLiteral("1.par")), "parte");
        escribeDisquetes(QDir(disco(1)).filePath(QStringLiteral("Num_Parts")), c.numParts);
        inserta(1);
        escribeDisquetes(prueba::ruta(QStringLiteral("Ventas.mdb")), "la base de siempre");
        auto& d = entorno::dialogos();
        d.reinicia();
        // One accept meets the bad count and one cancel ends the second prompt, hence two prompts
        // in all.
        d.responde(true);
        d.responde(false);
        disquetes::frmDir_RestauraBase(unidad);
        EXPECT_EQ(modales(), (QStringList{"Introduzca el diskette nº 1", "Introduzca el diskette nº 1"}));
        // The expected text holds non-ASCII quotes, so it is decoded as UTF-8; on failure all
        // recorded texts are printed.
        EXPECT_TRUE(d.seMostro(QString::fromUtf8(c.aviso))) << d.textos().join(u'|').toStdString();
        EXPECT_EQ(leeDisquetes(prueba::ruta(QStringLiteral("Ventas.mdb"))), QByteArray("la base de siempre"));
    }
}

TEST_F(Disquetes, Restaura_CancelarEnElSegundoDiscoDejaLaBase) {
    // 1,500,000 bytes make two parts, so the cancel falls after a good first disk and before the
    // set is complete.
    copiaFuera(bytesDisquetes(1500000, 6), 2);
    escribeDisquetes(prueba::ruta(QStringLiteral("Ventas.mdb")), "sin cambios");
    auto& d = entorno::dialogos();
    d.respondeCon([this] {
        inserta(1);
        return QVariant(true);
    });
    d.responde(false);
    disquetes::MDIPrinc_RestauraBase(unidad);
    EXPECT_EQ(leeDisquetes(prueba::ruta(QStringLiteral("Ventas.mdb"))), QByteArray("sin cambios"));
    EXPECT_TRUE(d.de(Clase::Mensaje).empty());  // this member has no messages of its own
}

TEST_F(Disquetes, RestauraAno_UnFalloAlUnirSeAvisaComoError) {
    QDir().mkpath(disco(1));
    escribeDisquetes(QDir(disco(1)).filePath(QStringLiteral("1.par")), "parte");
    escribeDisquetes(QDir(disco(1)).filePath(QStringLiteral("Num_Parts")), " 1 \r\n2015\r\n");
    // The label is right for 2015 and the set has a single part, so the disk passes and the
    // failure comes when the joined file is written: a folder occupies its name.
    QDir().mkpath(prueba::ruta(QStringLiteral("2015.mdb")));  // cannot be written as a file
    auto& d = entorno::dialogos();
    d.respondeCon([this] {
        inserta(1);
        return QVariant(true);
    });
    disquetes::frmDir_RestauraAno(unidad, 2015);
    EXPECT_FALSE(d.seMostro(QStringLiteral("El año seleccionado, fue restaurado correctamente.")));
    const auto mensajes = d.de(Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].icono, Icono::Error);
    EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Atención"));
}

}  // namespace
