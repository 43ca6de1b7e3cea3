import js from '@eslint/js';
import tseslint from 'typescript-eslint';
import reactHooks from 'eslint-plugin-react-hooks';
import globals from 'globals';

// The interface's layers (ARCHITECTURE.md): each rule below is one "never" of that file.
const outsideEngineDeep = {
  regex: '(^|/)engine/[^/]+/',
  message: 'Outside the engine, import it through its index files only (engine or engine/<folder>).',
};
const engineNever = [
  { regex: '^react($|-dom|/)', message: 'The engine is pure: no React.' },
  { regex: '(^|/)(client|app|sync|screens)(/|$)', message: 'The engine imports no client, app, sync or screens.' },
];
const productNeverTestSupport = {
  regex: '(^|/)(test-support|itest|e2e|bench|fuzz)(/|$)',
  message: 'Product code never imports tests, test doubles or fixtures.',
};
// The composition (app/Root) imports the screens and the layer list; a screen importing either
// would close a circle, and the application state never draws a screen.
const screensNeverComposition = {
  regex: '(^|/)app/Root$|^(\\.\\./)+layers$',
  message: 'Screens never import the composition (app/Root, screens/layers): ask useLayers() for a layer.',
};
const stateNeverScreens = {
  regex: '(^|/)screens(/|$)',
  message: 'Only app/Root imports screens: it composes them and chooses what a failed load shows.',
};
const testFiles = ['**/*.test.{ts,tsx}', 'itest/**', 'e2e/**', 'bench/**', 'fuzz/**', 'test-support/**'];

export default tseslint.config(
  { ignores: ['node_modules', 'test-results', '../dist'] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    files: ['**/*.{ts,tsx}'],
    languageOptions: { globals: { ...globals.browser, ...globals.node } },
    plugins: { 'react-hooks': reactHooks },
    rules: {
      ...reactHooks.configs.recommended.rules,
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
      'no-restricted-imports': ['error', { patterns: [outsideEngineDeep] }],
    },
  },
  { files: ['bench/**/*.mjs'], languageOptions: { globals: globals.node } },
  {
    files: ['engine/**/*.{ts,tsx}'],
    rules: { 'no-restricted-imports': ['error', { patterns: engineNever }] },
  },
  {
    files: ['engine/**/*.{ts,tsx}'],
    ignores: testFiles,
    rules: {
      'no-restricted-imports': [
        'error',
        { patterns: [...engineNever, productNeverTestSupport, { regex: '(^|/)demo(/|$)', message: 'The engine never imports the demonstration portfolio.' }] },
      ],
    },
  },
  {
    files: ['screens/**/*.{ts,tsx}'],
    rules: {
      'no-restricted-imports': [
        'error',
        {
          patterns: [
            outsideEngineDeep,
            { regex: '(^|/)client(/|$)', message: 'Screens never import client: they reach the host through app/host.' },
          ],
        },
      ],
    },
  },
  {
    files: ['app/**/*.{ts,tsx}', 'client/**/*.{ts,tsx}', 'sync/**/*.{ts,tsx}', 'demo/**/*.{ts,tsx}'],
    ignores: [...testFiles, 'app/Root.tsx'],
    rules: {
      'no-restricted-imports': ['error', { patterns: [outsideEngineDeep, productNeverTestSupport, stateNeverScreens] }],
    },
  },
  {
    files: ['app/Root.tsx'],
    rules: { 'no-restricted-imports': ['error', { patterns: [outsideEngineDeep, productNeverTestSupport] }] },
  },
  {
    files: ['screens/**/*.{ts,tsx}'],
    ignores: testFiles,
    rules: {
      'no-restricted-imports': [
        'error',
        {
          patterns: [
            outsideEngineDeep,
            productNeverTestSupport,
            screensNeverComposition,
            { regex: '(^|/)client(/|$)', message: 'Screens never import client: they reach the host through app/host.' },
          ],
        },
      ],
    },
  },
);
