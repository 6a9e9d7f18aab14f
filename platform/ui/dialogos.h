#pragma once
// The one service every modal interaction goes through: message boxes,
// questions, input boxes, file and folder choosers, beeps, and the modal
// windows of the program itself. The real service shows Qt dialogs; the
// scripted one (dialogos_guion.h) answers from a list and records everything,
// so tests never block on a modal window.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace ui {

enum class Icono { Ninguno, Informacion, Aviso, Error, Pregunta };

// What kind of interaction a recorded call was.
enum class Clase { Mensaje, Pregunta, AceptarCancelar, TresOpciones, Entrada, FicheroAbrir, FicheroGuardar, Carpeta, Pitido, Modal };

inline const QString kTituloAtencion = QStringLiteral("Atención");

// The button of a question that Enter presses.
enum class PorDefecto { Si, No };

class Dialogos {
public:
    virtual ~Dialogos() = default;

    // Message box with one OK button.
    virtual void mensaje(const QString& texto, Icono icono = Icono::Aviso,
                         const QString& titulo = kTituloAtencion) = 0;
    // Yes/No question; true for Yes. Enter answers the default button: Yes,
    // or No for a question whose Yes would destroy something.
    virtual bool pregunta(const QString& texto, const QString& titulo = kTituloAtencion,
                          Icono icono = Icono::Pregunta, PorDefecto defecto = PorDefecto::Si) = 0;
    // The same with No as the default button (Enter answers No), for a
    // question whose Yes loses work.
    bool preguntaNo(const QString& texto, const QString& titulo = kTituloAtencion, Icono icono = Icono::Pregunta) {
        return pregunta(texto, titulo, icono, PorDefecto::No);
    }
    // A message with "Aceptar" and "Cancelar"; true for Aceptar (Esc cancels).
    virtual bool aceptaCancela(const QString& texto, const QString& titulo = kTituloAtencion,
                               Icono icono = Icono::Aviso) = 0;
    // Three buttons with the given captions; answers 1, 2 or 3, 0 when closed.
    virtual int tresOpciones(const QString& texto, const QString& titulo, const QStringList& botones) = 0;
    // Input box; the old runtime answered "" on cancel, so does this.
    virtual QString entrada(const QString& texto, const QString& titulo = QString(),
                            const QString& inicial = QString()) = 0;
    // Choosers answer an empty text on cancel.
    virtual QString ficheroAbrir(const QString& titulo, const QString& carpeta = QString(),
                                 const QString& filtro = QString()) = 0;
    virtual QString ficheroGuardar(const QString& titulo, const QString& inicial = QString(),
                                   const QString& filtro = QString()) = 0;
    virtual QString carpeta(const QString& titulo, const QString& inicial = QString()) = 0;
    virtual void pitido() = 0;

    // A modal window of our own (calendar, remembered answer, chooser...).
    // The real service runs `mostrar`, which shows the window and returns its
    // result; the scripted one returns the next scripted answer instead.
    virtual QVariant modal(const QString& nombre, const std::function<QVariant()>& mostrar) = 0;
};

// Shows nothing and answers as a closed or cancelled box would.
class DialogosCallados : public Dialogos {
public:
    void mensaje(const QString& texto, Icono icono, const QString& titulo) override;
    bool pregunta(const QString& texto, const QString& titulo, Icono icono, PorDefecto defecto) override;
    bool aceptaCancela(const QString& texto, const QString& titulo, Icono icono) override;
    int tresOpciones(const QString& texto, const QString& titulo, const QStringList& botones) override;
    QString entrada(const QString& texto, const QString& titulo, const QString& inicial) override;
    QString ficheroAbrir(const QString& titulo, const QString& carpeta, const QString& filtro) override;
    QString ficheroGuardar(const QString& titulo, const QString& inicial, const QString& filtro) override;
    QString carpeta(const QString& titulo, const QString& inicial) override;
    void pitido() override;
    QVariant modal(const QString& nombre, const std::function<QVariant()>& mostrar) override;
};

// The service in force. Until one is installed, the Qt one.
Dialogos& dialogos();
// Replaces the service (tests install the scripted one); returns the old one.
std::unique_ptr<Dialogos> instalaDialogos(std::unique_ptr<Dialogos> nuevo);
// Asked each time the service is reached, before anything is shown: while
// it answers false, nothing is shown and every box answers as if closed or
// cancelled (a program that is ending says nothing more). Nothing: none.
void fijaAntesDeDialogos(std::function<bool()> antes);
// The service installed, without asking that (what tests look into).
Dialogos& servicioInstalado();

}  // namespace ui
